#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wendlebrook developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes findSound.mp3, the sound that a lost headset or speaker plays to be found: four pairs of
# rising chirps, a lower and a higher one, then a short rest, about 1.4 s, normalised to -1 dBFS
# (the decoder's overshoot stays below full scale). Without dither (-D) it comes out the same
# every time. Needs sox with libsox-fmt-mp3 (scripts/setup).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pcm=(-D -n -r 44100 -c 1 -b 16)

chirp() { # file, sweep in Hz
    sox "${pcm[@]}" "$work/$1.wav" synth 0.12 sine "$2" fade h 0.005 0.12 0.01 pad 0 0.04
}
chirp low 1400-2800
chirp high 2000-3600
sox "${pcm[@]}" "$work/rest.wav" trim 0 0.1

pair=("$work/low.wav" "$work/high.wav")
sox -D "${pair[@]}" "${pair[@]}" "${pair[@]}" "${pair[@]}" "$work/rest.wav" \
    --comment "" -C 128 findSound.mp3 norm -1
