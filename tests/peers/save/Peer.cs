// The other side of the save file test: writes the cases with .NET's own writer and checks
// files written by the game with .NET's own reader. Exit code 0 when every value matches.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using Tarvel;

static class Peer {
    static SavedDataContainer C(int hash, string json, bool restored) {
        var c = new SavedDataContainer();
        c.hash = hash; c.json = json; c.Restored = restored;
        return c;
    }

    // Case 1: a null build id, an empty array, a list of capacity 4 holding a null, a non-ASCII
    // text, an empty text, NaN, a Local time. Case 2: two shared containers, a Utc time.
    static GlobalSave Case(int n) {
        var g = new GlobalSave();
        var a = C(0x1234ABCD, "{\"name\":\"Café €\"}", false);
        var b = C(-559038737, "", true);
        if (n == 1) {
            g.buildId = null;
            g.levelId = -1;
            g.saveObjects = new SavedDataContainer[0];
            g.saveObjectsList = new List<SavedDataContainer>(4);
            g.saveObjectsList.Add(a); g.saveObjectsList.Add(null); g.saveObjectsList.Add(b);
            g.gameTime = float.NaN;
            g.lastExitTime = new DateTime(2001, 2, 3, 4, 5, 6, DateTimeKind.Local);
            g.lastFlushTime = 0f;
        } else {
            g.buildId = "1.0.42";
            g.levelId = 3;
            var c = C(7, null, false);
            g.saveObjects = new SavedDataContainer[] { a, b, c };
            g.saveObjectsList = new List<SavedDataContainer>(g.saveObjects);
            g.gameTime = 1234.5f;
            g.lastExitTime = new DateTime(2024, 5, 17, 12, 34, 56, 789, DateTimeKind.Utc);
            g.lastFlushTime = 12.25f;
        }
        return g;
    }

    static float F(string s) { return float.Parse(s, System.Globalization.CultureInfo.InvariantCulture); }

    static int failures = 0;
    static void Expect(bool ok, string what) {
        if (!ok) { Console.Error.WriteLine("mismatch: " + what); failures++; }
    }
    static void Same(SavedDataContainer x, SavedDataContainer y, string where) {
        if (x == null || y == null) { Expect(x == null && y == null, where + " null"); return; }
        Expect(x.hash == y.hash, where + ".hash");
        Expect(x.json == y.json, where + ".json " + (x.json ?? "null") + " vs " + (y.json ?? "null"));
        Expect(x.Restored == y.Restored, where + ".Restored");
    }

    static int Main(string[] args) {
        var f = new BinaryFormatter();
        string mode = args[0], path = args[1];
        if (mode == "write-global") {
            using (var s = File.Create(path)) f.Serialize(s, Case(int.Parse(args[2])));
            return 0;
        }
        // write-player PATH X Y Z RX RY RZ CITY LEVEL: a whole record as the game writes it now.
        if (mode == "write-player") {
            var p = new PlayerData(); p.saved = true;
            p.posX = F(args[2]); p.posY = F(args[3]); p.posZ = F(args[4]);
            p.rotX = F(args[5]); p.rotY = F(args[6]); p.rotZ = F(args[7]);
            p.city = int.Parse(args[8]); p.level = args[9];
            using (var s = File.Create(path)) f.Serialize(s, p);
            return 0;
        }
        // write-first-player PATH: the flag alone, as the first versions wrote the file.
        if (mode == "write-first-player") {
            var p = new FirstPlayerData(); p.saved = true;
            using (var s = File.Create(path)) f.Serialize(s, p);
            return 0;
        }
        // check-player PATH SAVED [X Y Z RX RY RZ CITY LEVEL]
        if (mode == "check-player") {
            using (var s = File.OpenRead(path)) {
                var p = (PlayerData)f.Deserialize(s);
                Expect(p.saved == (args[2] == "true"), "saved");
                if (args.Length > 3) {
                    Expect(p.posX == F(args[3]) && p.posY == F(args[4]) && p.posZ == F(args[5]), "position " + p.posX + " " + p.posY + " " + p.posZ);
                    Expect(p.rotX == F(args[6]) && p.rotY == F(args[7]) && p.rotZ == F(args[8]), "rotation");
                    Expect(p.city == int.Parse(args[9]), "city " + p.city);
                    Expect(p.level == args[10], "level " + p.level);
                }
            }
            return failures;
        }
        if (mode == "check-global") {
            var want = Case(int.Parse(args[2]));
            GlobalSave got;
            using (var s = File.OpenRead(path)) got = (GlobalSave)f.Deserialize(s);
            Expect(got.buildId == want.buildId, "buildId");
            Expect(got.levelId == want.levelId, "levelId");
            Expect(got.gameTime.Equals(want.gameTime), "gameTime");
            Expect(got.lastFlushTime.Equals(want.lastFlushTime), "lastFlushTime");
            Expect(got.lastExitTime == want.lastExitTime && got.lastExitTime.Kind == want.lastExitTime.Kind,
                   "lastExitTime " + got.lastExitTime.ToString("o"));
            Expect(got.saveObjects != null && got.saveObjects.Length == want.saveObjects.Length, "saveObjects length");
            for (int i = 0; got.saveObjects != null && i < Math.Min(got.saveObjects.Length, want.saveObjects.Length); i++)
                Same(got.saveObjects[i], want.saveObjects[i], "saveObjects[" + i + "]");
            Expect(got.saveObjectsList != null && got.saveObjectsList.Count == want.saveObjectsList.Count, "list count");
            for (int i = 0; got.saveObjectsList != null && i < Math.Min(got.saveObjectsList.Count, want.saveObjectsList.Count); i++)
                Same(got.saveObjectsList[i], want.saveObjectsList[i], "saveObjectsList[" + i + "]");
            if (got.saveObjects != null && got.saveObjects.Length > 0 && got.saveObjectsList != null && got.saveObjectsList.Count > 0)
                Expect(object.ReferenceEquals(got.saveObjects[0], got.saveObjectsList[0]), "shared container identity");
            return failures;
        }
        Console.Error.WriteLine("unknown mode " + mode);
        return 2;
    }
}
