// The store's and the city's classes as the game's library declares them; compiled into a
// library named Assembly-CSharp so that .NET's reader resolves the names recorded in the files.
using System;
using System.Collections.Generic;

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

[Serializable]
public class PlayerData {
    public bool saved;
}
