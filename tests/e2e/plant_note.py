#!/usr/bin/python3
# Plants, as another user would by hand, a note of a save beside a pair that claims the pair is
# his step under way: his temporary for the names file, ready, with a live process's stamp and
# modes that would open both files to all. The note's bytes are those of the program's notes.
# Usage: plant_note.py FOLDER NAMES_NAME VALUES_NAME STAMP OWNER (run as root; he owns them)
import os
import sys

folder, names, values, stamp, owner = sys.argv[1:6]


def key(name):
    status = os.lstat(os.path.join(folder, name))
    return [str(status.st_dev), str(status.st_ino)]


temporary = ".huemill-00000000000000a1.tmp"
with open(os.path.join(folder, temporary), "wb") as his:
    his.write(b"His\r\n")
fields = (key(".") + [names, stamp, "", "2", temporary, names] + key(names) + ["0"]
          + [".huemill-00000000000000b2.tmp", values] + key(values) + ["0", "ready"]
          + ["5", "0"] + key(temporary) + [str(0o4777), owner]
          + ["5", "0"] + key(values) + [str(0o6777), owner, "end"])
note = os.path.join(folder, ".huemill-00000000000000c3.save")
with open(note, "wb") as out:
    out.write(b"huemill save 3\0" + b"".join(field.encode() + b"\0" for field in fields))
for planted in (temporary, note):
    os.chown(os.path.join(folder, planted), int(owner), int(owner))
