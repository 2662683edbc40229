#!/bin/sh
# Renders the icon sources into the PNGs the program embeds and installs. Run after editing an SVG;
# the PNGs are committed so that building needs no converter. Needs rsvg-convert (librsvg2-bin).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../../src/app/ui/resources/icons"
mkdir -p "$out/toolbar"

# Small sizes use the simplified drawing: the full one blurs below 32 px.
for size in 16 24; do
    rsvg-convert -w "$size" -h "$size" "$here/telvane-small.svg" -o "$out/telvane-$size.png"
done
for size in 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" "$here/telvane.svg" -o "$out/telvane-$size.png"
done

for svg in "$here"/toolbar/*.svg; do
    name=$(basename "$svg" .svg)
    for size in 24 48; do
        rsvg-convert -w "$size" -h "$size" "$svg" -o "$out/toolbar/$name-$size.png"
    done
done
