// Operating-system checks behind the program's per-user local socket: the
// folder the socket lives in must be private to the user, and a peer must
// run as the same user, so nobody else can read or inject the arguments a
// second start hands over.
#pragma once

#include <QString>
#include <QtGlobal>

namespace platform
{

// The user's private folder for local sockets, `name` inside the user's
// run-time folder (XDG_RUNTIME_DIR when it is set, ours and owner-only, else
// "<temp>/<name>-<uid>"). Created with owner-only rights when missing; an
// existing one must be a real folder (no link), owned by the user and closed
// to everyone else. Empty with `error` set when that cannot be had.
QString PrivateSocketFolder(const QString &name, QString &error);

// The user's private folder `name` in the system's temporary folder:
// "<temp>/<name>-<uid>", with the same checks and creation as above. Export
// and work folders live there, so no other user can read or plant files in
// them. Empty with `error` set when that cannot be had.
QString PrivateTempFolder(const QString &name, QString &error);

// True when the peer of the connected local socket `descriptor` runs as the
// same user as this process.
bool LocalPeerIsCurrentUser(qintptr descriptor);

} // namespace platform
