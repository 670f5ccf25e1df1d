#!/usr/bin/env bash
# Regenerates the sample photos of resources/samples: procedural landscapes of our own making
# (ImageMagick's seeded plasma fractals under a sky gradient) with camera EXIF written by exiftool.
# One is stored lying on its side with orientation 6, as cameras do for portrait shots.
set -euo pipefail
cd "$(dirname "$0")/../resources/samples"
IM=/usr/bin/convert

landscape() { # name width height seed quality
  local name=$1 w=$2 h=$3 seed=$4
  local sky=$((h * 2 / 5))
  $IM -seed "$seed" -size "${w}x$((h - sky))" plasma:olivedrab-saddlebrown -blur 0x1.2 -modulate 100,55 /tmp/ground.png
  $IM -size "${w}x${sky}" gradient:'#3b6fb6-#cfe3f5' /tmp/sky.png
  $IM /tmp/sky.png /tmp/ground.png -append -quality "$5" -sampling-factor 2x2 "$name"
  rm -f /tmp/ground.png /tmp/sky.png
}

landscape valley.jpg 4000 3000 11 85         # 12 MP
landscape meadow.jpg 2400 1600 23 88         # 3.8 MP
landscape coast.jpg 3000 2000 37 86          # 6 MP, stored on its side below
$IM coast.jpg -rotate -90 -quality 86 coast.jpg

exiftool -q -overwrite_original -Make="Lumen Optics" -Model="LX-7 Mark II" \
  -DateTimeOriginal="2026:06:21 05:42:10" -FNumber=8 -ExposureTime=1/250 -ISO=100 \
  -ExposureCompensation=-1/3 -FocalLength=35 -FocalLengthIn35mmFormat=52 -Orientation#=1 valley.jpg
exiftool -q -overwrite_original -Make="Lumen Optics" -Model="LX-3" \
  -DateTimeOriginal="2025:09:02 17:15:33" -FNumber=2.8 -ExposureTime=1/1000 -ISO=200 \
  -ExposureCompensation=0 -FocalLength=50 -FocalLengthIn35mmFormat=75 -Orientation#=1 meadow.jpg
exiftool -q -overwrite_original -Make="Northwind" -Model="NW 24" \
  -DateTimeOriginal="2026:02:14 12:00:05" -FNumber=5.6 -ExposureTime=1/60 -ISO=400 \
  -ExposureCompensation=+2/3 -FocalLength=24 -FocalLengthIn35mmFormat=24 -Orientation#=6 coast.jpg
ls -l
