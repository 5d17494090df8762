#!/usr/bin/env bash
# Renders the sources in sound/ for the build. docs/art.md describes their formats.
#
#   render_sound.sh music  SOURCE.abc        OUTPUT.ogg SOUNDFONT
#   render_sound.sh effect SOURCE.{abc,sox}  OUTPUT.wav SOUNDFONT
#   render_sound.sh index  FOLDER FILE...    writes FOLDER/index.txt; the files are relative to FOLDER
set -euo pipefail
export LC_ALL=C

readonly rate=44100
readonly music_loudness=-19  # dB RMS over the whole track
readonly effect_loudness=-15 # dB RMS over the loudest 50 ms
readonly peak_ceiling=-1.5   # dB; leaves room for the encoder's overshoot
readonly silence_floor=-60   # dB; a raw render that peaks lower is a mistake in its source

fail() {
    echo "$source_file: $*" >&2
    exit 1
}

# Repeatable noise and dither, so that one source always gives one file.
sox() { command sox -R -V1 "$@"; }

calculate() { awk "BEGIN { print $1 }"; }

# The number in a comment such as "% level: -6" or "# level: -6"; nothing if there is none.
option() { sed -n "s/^[%#] $1: *\([-+0-9.]*\).*/\1/p" "$source_file"; }

# One figure of sox's statistics, over all channels. Its meter ignores the first 0.25 s, hence the padding.
measure() {
    command sox "$1" -n pad 0.3 stats 2>&1 | awk -v label="$2" 'index($0, label) == 1 { print $4 }'
}

# The gain in dB that brings the figure $2 of the file $1 to $3, or as near as the peak ceiling allows.
levelling_gain() {
    local peak wanted room
    peak=$(measure "$1" "Pk lev dB")
    if [[ $peak == -inf || $(calculate "($peak < $silence_floor)") == 1 ]]; then
        fail "renders as silence"
    fi
    wanted=$(calculate "($3) - ($(measure "$1" "$2"))")
    room=$(calculate "($peak_ceiling) - ($peak)")
    calculate "($wanted < $room ? $wanted : $room)"
}

# Plays the score into raw.wav. abc2midi only remarks on a miscounted bar, which would put the voices out of step.
play_score() {
    local remarks
    remarks=$(abc2midi "$source_file" -o "$work/score.mid")
    if [[ $kind == effect ]]; then
        remarks=$(grep -v 'quarter notes long' <<<"$remarks") # an effect's voices may end apart
    fi
    if grep -E '^(Error|Warning)' <<<"$remarks" >&2; then
        fail "the score has mistakes"
    fi
    fluidsynth -n -i -q -g 0.4 -r "$rate" -O float -T wav -F "$work/raw.wav" \
        -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 -o synth.polyphony=96 -o synth.chorus.active=0 \
        -o synth.reverb.room-size=0.5 -o synth.reverb.level=0.7 "$soundfont" "$work/score.mid"
}

# Mixes the recipe's layers, a chain of sox effects on each line, into raw.wav.
play_recipe() {
    local chain layers=()
    while read -r -a chain; do
        layers+=("$work/layer${#layers[@]}.wav")
        sox -r "$rate" -c 1 -n -e float -b 32 "${layers[-1]}" "${chain[@]}" || fail "bad layer: ${chain[*]}"
    done < <(grep -vE '^\s*(#|$)' "$source_file")
    case ${#layers[@]} in
        0) fail "has no layers" ;;
        1) mv "${layers[0]}" "$work/raw.wav" ;;
        *) sox -m "${layers[@]}" "$work/raw.wav" ;;
    esac
}

# The score's length in samples: up to the beat on which its last note ends.
loop_samples() {
    local tempo beats
    tempo=$(sed -n 's|^Q: *1/4=\([0-9]*\).*|\1|p' "$source_file")
    [[ $tempo =~ ^[0-9]+$ ]] || fail "music needs exactly one tempo, written Q:1/4=N"
    beats=$(midi2abc -f "$work/score.mid" -midigram |
        awk '$1 == "Header" { ticks = $4 } NF == 6 && $2 > end { end = $2 } END { print int(end / ticks + 0.9) }')
    echo $((beats * 60 * rate / tempo))
}

render_music() {
    local length gain
    play_score
    length=$(loop_samples)
    # What rings on after the last bar is laid over the first, so that the loop has no seam.
    sox "$work/raw.wav" "$work/body.wav" pad 0 2 trim 0 "${length}s"
    sox "$work/raw.wav" "$work/tail.wav" pad 0 2 trim "${length}s"
    sox -m -v 1 "$work/body.wav" -v 1 "$work/tail.wav" "$work/loop.wav"
    gain=$(levelling_gain "$work/loop.wav" "RMS lev dB" "$music_loudness + $level")
    sox "$work/loop.wav" -C 4 "$work/clip.ogg" gain "$gain"
    mv "$work/clip.ogg" "$output"
}

render_effect() {
    local shape=() length gain
    if [[ $source_file == *.abc ]]; then
        play_score
        length=$(option length)
        [[ -n $length ]] || fail "an effect's score needs a '% length: SECONDS' line"
        shape=(pad 0 "$length" fade h 0 "$length" "$(calculate "$length / 3")")
    else
        play_recipe
    fi
    sox "$work/raw.wav" "$work/shaped.wav" remix - highpass 30 "${shape[@]}"
    gain=$(levelling_gain "$work/shaped.wav" "RMS Pk dB" "$effect_loudness + $level")
    sox "$work/shaped.wav" -e signed -b 16 "$work/clip.wav" gain "$gain"
    mv "$work/clip.wav" "$output"
}

write_index() {
    local folder=$1 file seconds
    shift
    for file in "$@"; do
        seconds=$(soxi -D "$folder/$file")
        printf '%s %s %.3f\n' "${file%.*}" "$file" "$seconds"
    done >"$work/index.txt"
    mv "$work/index.txt" "$folder/index.txt"
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

case ${1:-} in
    music | effect)
        kind=$1 source_file=$2 output=$3 soundfont=$4
        level=$(option level)
        level=${level:-0}
        mkdir -p "$(dirname "$output")"
        "render_$kind"
        ;;
    index) write_index "${@:2}" ;;
    *)
        echo "usage: $0 music|effect SOURCE OUTPUT SOUNDFONT, or $0 index FOLDER FILE..." >&2
        exit 2
        ;;
esac
