#!/usr/bin/env bash
# scripts/fbserver runs a private test server and leaves the machine's own
# Firebird alone: the security database and the SYSDBA password file stay as
# they were, and whatever listens on the standard port 3050 (the machine's
# server, or a stand-in listener started here when nothing does) still
# answers there after the private server has started, served and stopped.
#   fbserver_test.sh <source folder>
set -euo pipefail

src=$1
security_db=/var/lib/firebird/3.0/system/security3.fdb
password_file=/etc/firebird/3.0/SYSDBA.password
work=$(mktemp -d /tmp/sonavex-fbserver-test.XXXXXX)
chmod 0755 "$work" # the server, as user firebird, reaches its root below it
listener=

fail() { echo "FAIL: $*" >&2; exit 1; }
port_open() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
fingerprint() { if [[ -e $1 ]]; then sha256sum "$1" | cut -d' ' -f1; stat -c '%s %Y %U %a' "$1"; else echo absent; fi; }

cleanup() {
    SONAVEX_BUILD_DIR=$work bash "$src/scripts/fbserver" stop >/dev/null 2>&1 || true
    if [[ -n $listener ]]; then kill "$listener" 2>/dev/null || true; wait "$listener" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# Something must answer on 3050 for the check to mean anything.
if ! port_open 3050; then
    python3 -c '
import socket
s = socket.socket()
s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
s.bind(("127.0.0.1", 3050))
s.listen(16)
while True:
    c, _ = s.accept()
    c.close()
' &
    listener=$!
    for _ in $(seq 50); do port_open 3050 && break; sleep 0.1; done
    port_open 3050 || fail "could not start a stand-in listener on 127.0.0.1:3050"
fi
security_before=$(fingerprint "$security_db")
password_before=$(fingerprint "$password_file")

SONAVEX_BUILD_DIR=$work bash "$src/scripts/fbserver" start >/dev/null || fail "fbserver start failed"
[[ -f $work/test-server.env ]] || fail "no env file written"
# shellcheck source=/dev/null
source "$work/test-server.env"
[[ $SONAVEX_TEST_SERVER_PORT =~ ^[0-9]+$ && $SONAVEX_TEST_SERVER_PORT != 3050 ]] \
    || fail "the test server's port is '$SONAVEX_TEST_SERVER_PORT', not a private one"
case $SONAVEX_TEST_SERVER_DIR in "$work"/*) ;; *) fail "test databases in $SONAVEX_TEST_SERVER_DIR, outside the build folder" ;; esac
port_open 3050 || fail "port 3050 stopped answering when the test server started"

# The private server takes its own password over its own port.
probe=$SONAVEX_TEST_SERVER_DIR/probe.fdb
# A server that has just opened its port may still be starting (a loaded
# machine): a few tries before calling it a failure.
served=no
for _ in 1 2 3 4 5; do
    answer=$(printf "create database 'localhost/%s:%s' user 'SYSDBA' password '%s';\nselect 'served' from rdb\$database;\ndrop database;\n" \
        "$SONAVEX_TEST_SERVER_PORT" "$probe" "$ISC_PASSWORD" | env -i PATH="$PATH" isql-fb -q -bail 2>&1 || true)
    if grep -q served <<<"$answer"; then served=yes; break; fi
    rm -f "$probe"
    sleep 2
done
[[ $served == yes ]] || fail "the test server did not serve a database on port $SONAVEX_TEST_SERVER_PORT: $answer"
pid=$(<"$(readlink -f "$work/fbserver")/server.pid")

SONAVEX_BUILD_DIR=$work bash "$src/scripts/fbserver" stop >/dev/null || fail "fbserver stop failed"
! kill -0 "$pid" 2>/dev/null || fail "the test server (process $pid) still runs after stop"
! port_open "$SONAVEX_TEST_SERVER_PORT" || fail "port $SONAVEX_TEST_SERVER_PORT still answers after stop"
[[ ! -e $work/test-server.env ]] || fail "the env file outlived the server"

port_open 3050 || fail "port 3050 no longer answers"
[[ $(fingerprint "$security_db") == "$security_before" ]] || fail "$security_db changed"
[[ $(fingerprint "$password_file") == "$password_before" ]] || fail "$password_file changed"
echo "fbserver: private instance on port $SONAVEX_TEST_SERVER_PORT; the machine's server and security database untouched"
