# The instruments and the mixer that every recipe uses. A recipe reads:
#
#   begin ui/click              starts an empty mix
#   thump 0 -3 0.05 400 180     adds layers
#   finish -20 reverb 20        applies effects, sets the loudness and writes ui/click.ogg
#
# Every instrument starts with CUES and LEVEL and may end with sox effects.
#   CUES   when it plays, in seconds: "0,0.5". "0.5@2" plays at double speed, "0.5^7" seven semitones up.
#   LEVEL  the layer's peak in dB, relative to the other layers.
# Lengths are in seconds and frequencies in Hz.
set -euo pipefail
export LC_ALL=C.UTF-8 SOX_OPTS="-R -V1" # -R: the same noise on every run

RATE=44100
CEILING=-2 # dB; Vorbis overshoots the peaks that it is given
VOICE_LOUDNESS=-14
WORK=$(mktemp -d)
# A failed step stops the recipe; this names the sound that it was making, as sox's own messages are turned off.
trap 'status=$?; rm -rf "$WORK"; ((status == 0)) || echo "${NAME:-a recipe} was not made (status $status)" >&2' EXIT

calc() { awk "BEGIN { printf \"%.4f\", $1 }"; }

# every START STEP COUNT: evenly spaced cues.
every() {
    awk -v start="$1" -v step="$2" -v count="$3" \
        'BEGIN { for (i = 0; i < count; i++) printf "%s%.3f", i ? "," : "", start + i * step }'
}

# scatter FROM TO COUNT [SEMITONES]: irregular cues, each detuned by up to SEMITONES.
scatter() {
    awk -v from="$1" -v to="$2" -v count="$3" -v spread="${4:-4}" '
        function random() { seed = seed * 16807 % 2147483647; return seed / 2147483647 }
        BEGIN {
            seed = int(from * 7919 + to * 104729 + count * 1299709)
            for (i = 0; i < count; i++)
                printf "%s%.3f^%.2f", i ? "," : "", from + (to - from) * (i + random()) / count,
                    (2 * random() - 1) * spread
        }'
}

begin() {
    NAME=$1
    rm -f "$WORK"/*
}

generate() { sox -r $RATE -c 1 -n -p synth "$@"; }

# Sox's FROM/TO sweep is silent when it falls, unless the wave is a sine; its FROM-TO sweep is not.
glide() { echo "${1/\//-}"; }

# The effects that make a layer die away by 60 dB over LENGTH. Sox's logarithmic fade falls by 100 dB.
decay() {
    local whole
    whole=$(calc "$1 * 1.67")
    echo "pad 0 $whole fade l 0 $whole $whole fade t 0.0007 $1 0.003"
}

# Sox's overdrive adds a bias and filters it out again with a filter that starts from rest, so its first sample jumps
# by the bias: a click wherever the layer starts. It runs over a little silence first, in which the jump dies away.
without_bias_click() {
    local effect pending=0
    for effect in "$@"; do
        if ((pending)) && [[ ! $effect =~ ^[0-9.]+$ ]]; then
            printf "%s\n" trim 0.05
            pending=0
        fi
        [[ $effect == overdrive ]] && printf "%s\n" pad 0.05 0 && pending=1
        echo "$effect"
    done
    ((pending == 0)) || printf "%s\n" trim 0.05
}

# place CUES LEVEL [EFFECTS]: adds standard input to the mix. Layers lie 24 dB down, so their sum cannot clip.
place() {
    local cues=$1 level=$2 cue index effects
    shift 2
    mapfile -t effects < <(without_bias_click "$@")
    sox -p "$WORK/source.sox" gain -12 ${effects[@]+"${effects[@]}"} gain -n "$(calc "$level - 24")"
    index=$(find "$WORK" -name 'layer*' | wc -l)
    for cue in ${cues//,/ }; do
        local speed=1
        [[ $cue == *@* ]] && speed=${cue#*@}
        [[ $cue == *^* ]] && speed=$(calc "2 ^ (${cue#*^} / 12)")
        sox "$WORK/source.sox" -r $RATE "$WORK/layer$((index++)).sox" speed "$speed" rate -m $RATE pad "${cue%[@^]*}"
    done
}

# band LENGTH LOW HIGH: filtered noise. The skip keeps different bands from being the same noise.
band() {
    local skip
    skip=$(calc "($2 + $3) % 997 / 997")
    generate "$(calc "$1 + $skip")" whitenoise gain -9 highpass "$2" lowpass "$3" lowpass "$3" trim "$skip" gain -n -3
}

# The words whose stress espeak-ng guesses wrongly, spelled in its phonemes.
stress() {
    sed -e "s/[Мм]оя/[[mV'ja]]/; s/стоим/[[stV'Im]]/; s/закипаю/[[zVk;ip'Aju]]/; s/Тебе/[[t;ib;'e]]/" \
        -e "s/переключайтесь/[[p;ir;ikl;utS;'Ajt;is;]]/" <<<"$1"
}

# speak CUES LEVEL VARIANT PITCH WORDS_A_MINUTE TEXT
speak() {
    espeak-ng -v "ru+$3" -p "$4" -s "$5" -a 60 -w "$WORK/speech.wav" "$(stress "$6")"
    # The speech is cut where it starts and ends, mostly on a consonant; short fades keep those cuts from clicking.
    sox "$WORK/speech.wav" -p gain -3 rate $RATE silence 1 0.005 0.2% fade h 0.004 \
        reverse silence 1 0.005 0.2% fade h 0.01 reverse gain -n -1 |
        place "$1" "$2" "${@:7}"
}

# burst CUES LEVEL LENGTH LOW HIGH: noise that starts at once and dies away: a click, a slap, a blast.
burst() { band "$3" "$4" "$5" | place "$1" "$2" $(decay "$3") "${@:6}"; }

# swell CUES LEVEL LENGTH LOW HIGH: noise that rises and falls: breath, wind, a swing.
swell() { band "$3" "$4" "$5" | place "$1" "$2" fade h "$(calc "$3 * 0.45")" "$3" "$(calc "$3 * 0.54")" "${@:6}"; }

# thump CUES LEVEL LENGTH FROM TO: a gliding, dying sine: a drum when it falls, a bubble when it rises.
thump() { generate "$3" sine "$4/$5" | place "$1" "$2" $(decay "$3") "${@:6}"; }

# tone CUES LEVEL LENGTH WAVE FREQUENCY: a held note with soft ends; "200/400" glides.
tone() {
    generate "$3" "$4" "$(glide "$5")" |
        place "$1" "$2" fade h "$(calc "$3 * 0.12")" "$3" "$(calc "$3 * 0.3")" "${@:6}"
}

# pluck CUES LEVEL LENGTH FREQUENCY: a string.
pluck() { generate "$3" pluck "$4" | place "$1" "$2" fade q 0.001 "$3" "$(calc "$3 * 0.7")" "${@:5}"; }

# partials LENGTH FREQUENCY RATIO...: a struck body, whose higher modes are weaker and die sooner.
partials() {
    local length=$1 frequency=$2 ratio inputs=() weight=1
    for ratio in "${@:3}"; do
        local mode="$WORK/mode$ratio.sox" hertz
        hertz=$(calc "$frequency * $ratio")
        ((${hertz%.*} < 16000)) || continue
        generate "$length" sine "$hertz" gain -12 $(decay "$(calc "$length * $weight")") >"$mode"
        inputs+=(-v "$weight" "$mode")
        weight=$(calc "$weight * 0.75")
    done
    sox -m "${inputs[@]}" -p
}

# chime, metal, wood CUES LEVEL LENGTH FREQUENCY
chime() { partials "$3" "$4" 1 2.003 3.01 4.16 5.43 | place "$1" "$2" "${@:5}"; }
metal() { partials "$3" "$4" 1 1.47 2.09 2.56 3.39 4.71 6.13 | place "$1" "$2" "${@:5}"; }
wood() { partials "$3" "$4" 1 2.57 4.2 | place "$1" "$2" "${@:5}"; }

# brass CUES LEVEL LENGTH FREQUENCY: three detuned saws, for horns, reeds and drones.
brass() {
    sox -r $RATE -c 3 -n -p synth "$3" saw "$4" saw "$(calc "$4 * 1.006")" saw "$(calc "$4 * 0.499")" remix - |
        place "$1" "$2" lowpass "$(calc "$4 * 6 + 600")" fade q 0.025 "$3" "$(calc "$3 * 0.5")" "${@:5}"
}

# creak CUES LEVEL LENGTH PULSES RESONANCE: stick and slip; "20/60" pulses a second speeds up.
creak() {
    generate "$3" saw "$(glide "$4")" |
        place "$1" "$2" highpass 300 bandpass "$5" 4q equalizer "$(calc "$5 * 2.3")" 6q 16 \
            fade h "$(calc "$3 * 0.2")" "$3" "$(calc "$3 * 0.3")" "${@:6}"
}

# Effects, used as $(ring 60).
ring() { echo "synth sine fmod $1"; }
# RATE (up to 5 Hz), DEPTH in ms. Sox's sine-swept chorus jumps several samples once or twice a cycle when the depth
# is small, a click each time; below 3 ms the sweep is a triangle, which sounds much the same at such depths.
vibrato() {
    local shape=-s
    [[ $(calc "$2 < 3") == 1.0000 ]] && shape=-t
    echo "chorus 0.05 0.9 20 1 $1 $2 $shape"
}
room() { echo "pad 0 $2 reverb $1 50 ${3:-70}"; }   # AMOUNT in percent, TAIL, [SIZE in percent]

mix_layers() {
    local layer inputs=()
    for layer in $(ls -v "$WORK"/layer*); do
        inputs+=(-v 1 "$layer")
    done
    sox -m "${inputs[@]}" -v 0 "|sox -r $RATE -c 1 -n -p trim 0 0.01" -p
}

# gain_to LOUDNESS FILE WINDOW: the gain that brings the file's loudest stretch to LOUDNESS dB RMS.
# Bass is left out of the measure, as the ear leaves it out.
gain_to() {
    sox "$2" -n highpass -1 150 pad 0.6 0.6 stats -w "$3" 2>&1 | awk -v want="$1" '/RMS Pk dB/ { print want - $4 }'
}

encode() {
    mkdir -p "$(dirname "$NAME")"
    sox "$1" -C 3 --comment "" "$NAME.ogg" "${@:2}"
}

# finish LOUDNESS [EFFECTS]: a peak that would pass the ceiling is rounded off, and what remains turned down.
finish() {
    mix_layers >"$WORK/sum.sox" # not piped: effects that end the sound early would break the pipe
    sox "$WORK/sum.sox" "$WORK/mix.sox" "${@:2}" highpass 30 gain -n -3 \
        reverse silence 1 0.002 -56d fade h 0.02 reverse
    sox "$WORK/mix.sox" "$WORK/dense.sox" compand 0,0.012 6:-90,-90,-16,-16,0,-9 0 -90 0 gain -n -3
    local gain
    gain=$(gain_to "$1" "$WORK/dense.sox" 0.05)
    encode "$WORK/dense.sox" gain "$(calc "($gain < $CEILING + 3 ? $gain : $CEILING + 3)")"
}

# finish_voice [EFFECTS]: compressed, so that every syllable carries down a corridor.
finish_voice() {
    finish $VOICE_LOUDNESS "$@" gain -n -6 compand 0.004,0.12 6:-70,-70,-36,-28,0,-14 0 -20 0.004
    local length
    length=$(soxi -D "$NAME.ogg")
    if [[ $(calc "($length < 1 || $length > 3)") != 0.0000 ]]; then
        echo "$NAME lasts $length s; a voice lasts 1 to 3 s" >&2
    fi
}

# finish_loop LOUDNESS LENGTH [EFFECTS]: whatever sounds past LENGTH is laid over the start, so the loop has no seam.
finish_loop() {
    mix_layers >"$WORK/sum.sox"
    sox "$WORK/sum.sox" "$WORK/mix.sox" "${@:3}" highpass 30 pad 0 "$2"
    sox -m "|sox $WORK/mix.sox -p trim 0 $2" "|sox $WORK/mix.sox -p trim $2 $2" "$WORK/loop.sox"
    encode "$WORK/loop.sox" gain "$(gain_to "$1" "$WORK/loop.sox" 1)"
}
