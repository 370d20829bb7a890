#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
# As root it runs apt-get itself; otherwise through sudo when sudo exists;
# without either it prints the command to run and stops.
# proj-bin is for the tests only: its `proj` command is the independent
# reference of the map projections; the program never links it.
set -euo pipefail
need=()
for p in cmake ninja-build g++ libgtest-dev libbenchmark-dev ghostscript proj-bin; do
  dpkg -s "$p" >/dev/null 2>&1 || need+=("$p")
done
[ ${#need[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "Missing packages: ${need[*]}" >&2
  echo "Run as root: apt-get update && apt-get install -y ${need[*]}" >&2
  exit 1
fi
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${need[@]}"
