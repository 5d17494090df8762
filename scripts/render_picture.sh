#!/bin/bash
# Renders one file of art/ and cuts it into its pictures. The build runs it; see docs/art.md.
# usage: render_picture.sh ZESTORA-ART FILE.svg OUTPUT
set -euo pipefail

tool=$1 source=$2 output=$3
zoom=$("$tool" scale "$source")
rsvg-convert --zoom "$zoom" "$source" | "$tool" cut "$source" "$output"
