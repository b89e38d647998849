// Gives the new file of a save what the old file had, so that a save changes the list and not who
// may use it: the owner and group, the permission bits, and every extended attribute, the access
// control list (system.posix_acl_access) and the user's own (user.*) included. A folder's default
// access list, which a new file takes by itself, does not stay on it when the old file had none.
//
// What the system does not allow, and the save therefore changes:
//   - the owner stays only where the process may give a file away (as root); otherwise the new
//     file belongs to the user who saved, under the old owner's permission bits;
//   - the group stays where the user who saved belongs to it; otherwise the new file's group
//     gets no access at all, named users and groups of an access list none either.
// The permission bits come last, after the new file's bytes are written, since a write clears the
// set-user-ID and set-group-ID bits; the bit that lets every other user write is held back until
// the file is in place, so that nobody outside the file's group can change it before it is
// installed. (The group's members, who may write the old file, may write the new one too.)
// Hard links are not this file's business: a save puts a new file under one name (list_files.h).
#pragma once

#include <optional>
#include <sys/stat.h>

namespace huemill {

// Gives newFile the attributes, without write access for every other user, and returns the
// permission bits to give it once it is in place. Nothing when an attribute that bears on access,
// or one of the user's, could not be copied.
std::optional<mode_t> takeAttributes(int oldFile, const struct stat& old, int newFile);

} // namespace huemill
