#!/usr/bin/env bash
# Installs what is missing, builds velodial and runs it on the example panel
# files in a scratch folder, run/, where it leaves the metafile gmeta and the
# figure as a picture, figure.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
rm -rf run
mkdir run
cp examples/wnqoraxmy examples/wnqoraxy examples/wnqoraxmz examples/wnqoraxz \
   examples/y-3.2z0 examples/y+3.2z0 examples/y0z-2.0 examples/y0z+2.0 run/
cd run
../build/velodial
echo "figure written to $(pwd)/gmeta"
ctrans -d ps.mono gmeta >figure.ps
gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r100 -sOutputFile=figure.png figure.ps
rm figure.ps
echo "picture of it written to $(pwd)/figure.png"
