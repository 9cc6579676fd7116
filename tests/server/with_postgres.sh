#!/usr/bin/env bash
# Runs a command against a PostgreSQL 15 of its own: a fresh cluster in a
# temporary folder, on a free loopback port, stopped again at the end
# (also when the command fails). The command finds the server in
# TARMACRUSH_TEST_POSTGRES (postgresql://USER@127.0.0.1:PORT, no database).
#   tests/server/with_postgres.sh build/ci/tests/server_tests
# With DURABLE=1 the cluster syncs its commits to disk as a real one does
# (the benchmarks want that; the tests do not need it).
# PostgreSQL refuses to run as root: as root the cluster runs as the
# system user tarmacrush-pg, created when missing.
set -euo pipefail

bin=/usr/lib/postgresql/15/bin
[ -x "$bin/initdb" ] || { echo "with_postgres: PostgreSQL 15 is not installed (scripts/setup)" >&2; exit 1; }

if [ "$(id -u)" -eq 0 ]; then
  pg_user=tarmacrush-pg
  id "$pg_user" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$pg_user"
  as_pg=(setpriv --reuid="$pg_user" --regid="$(id -g "$pg_user")" --clear-groups)
else
  pg_user=$(id -un)
  as_pg=()
fi

stop() {
  "${as_pg[@]}" "$bin/pg_ctl" -D "$folder/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$folder"
}

# The watcher's own mode: waits for the script with process id $2 to end,
# then stops the cluster in folder $3.
if [ "${1:-}" = --stop-after ]; then
  folder=$3
  while kill -0 "$2" 2>/dev/null; do sleep 1; done
  stop
  exit 0
fi

folder=$(mktemp -d /tmp/tarmacrush-pg.XXXXXX)
[ "$(id -u)" -eq 0 ] && chown "$pg_user" "$folder"
chmod 700 "$folder"
trap stop EXIT
# pg_ctl leaves the server outside this script's process tree, and a script
# killed outright (a test timeout) runs no trap: a watcher, itself moved out
# of the tree so that killing the tree spares it, stops the cluster then.
(setsid "$0" --stop-after $$ "$folder" </dev/null >/dev/null 2>&1 &)

port=$(perl -MIO::Socket::INET -e 'print IO::Socket::INET->new(Listen => 1, LocalAddr => "127.0.0.1:0")->sockport')
"${as_pg[@]}" "$bin/initdb" -D "$folder/data" -U "$pg_user" --auth=trust -E UTF8 --no-locale >"$folder/initdb.log" 2>&1 \
  || { cat "$folder/initdb.log" >&2; exit 1; }
options="-h 127.0.0.1 -p $port -k $folder -c max_connections=300"
if [ "${DURABLE:-0}" != 1 ]; then
  # Tests make and drop a database each: no need to sync the cluster to disk.
  options+=" -c fsync=off -c synchronous_commit=off -c full_page_writes=off"
fi
"${as_pg[@]}" "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -o "$options" \
  start >/dev/null || { cat "$folder/server.log" >&2; exit 1; }

export TARMACRUSH_TEST_POSTGRES="postgresql://$pg_user@127.0.0.1:$port"
"$@"
