// The store's and the city's classes as the game's library declares them; compiled into a
// library named Assembly-CSharp so that .NET's reader resolves the names recorded in the files.
using System;
using System.Collections.Generic;
using System.Runtime.Serialization;

namespace Tarvel {
    [Serializable]
    public class SavedDataContainer {
        public int hash;
        public string json;
        public bool Restored;
        [NonSerialized] public object saveObject;
    }

    [Serializable]
    public class GlobalSave {
        public string buildId;
        public int levelId;
        public SavedDataContainer[] saveObjects;
        public List<SavedDataContainer> saveObjectsList;
        public float gameTime;
        public DateTime lastExitTime;
        public float lastFlushTime;
    }
}

// The return point came after the flag; a file that has the flag alone leaves them at their
// defaults, which .NET allows for members marked optional.
[Serializable]
public class PlayerData {
    public bool saved;
    [OptionalField] public float posX;
    [OptionalField] public float posY;
    [OptionalField] public float posZ;
    [OptionalField] public float rotX;
    [OptionalField] public float rotY;
    [OptionalField] public float rotZ;
    [OptionalField] public int city;
    [OptionalField] public string level;
}

// The first form of the file: a PlayerData record with the one member `saved`, as the first
// versions of the class wrote it.
[Serializable]
public class FirstPlayerData : ISerializable {
    public bool saved;
    public FirstPlayerData() {}
    protected FirstPlayerData(SerializationInfo info, StreamingContext context) { saved = info.GetBoolean("saved"); }
    public void GetObjectData(SerializationInfo info, StreamingContext context) {
        info.SetType(typeof(PlayerData));
        info.AddValue("saved", saved);
    }
}
