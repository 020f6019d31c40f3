#!/usr/bin/env bash
# Installs the Debian packages velodial needs to build, run and test.
# Safe to run again: when every package is already installed it does nothing.
set -euo pipefail

packages=(
  cmake g++ make          # the build
  libgtest-dev            # unit tests
  libncarg-dev            # NCAR Graphics headers and libraries
  libncarg-data           # Plotchar character database (PlotcharData)
  ncl-ncarg               # NCAR Graphics tools used by the tests: ctrans, ncgmstat
  ghostscript             # the example figure as a picture: PostScript to PNG
  clang libclang-rt-14-dev  # sanitizer and fuzzer builds
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
