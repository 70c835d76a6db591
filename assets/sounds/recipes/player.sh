# The player's body. Sounds that repeat come in several takes.

# Heel, toe and a little grit.
step() { # TAKE PITCH TOE_DELAY
    begin "player/step-$1"
    thump "0^$2" 0 0.09 170 70
    burst "0^$2" -2 0.07 180 1500
    burst "$3^$2" -7 0.09 500 3200
    burst "$(scatter "$3" 0.12 3)" -21 0.025 2500 8000
    finish -27
}
step 1 0 0.035
step 2 -1.5 0.045
step 3 1.2 0.03
step 4 -0.6 0.052
step 5 2.1 0.04
step 6 -2.4 0.027

# breath CUES LEVEL LENGTH FIRST_FORMANT SECOND_FORMANT
breath() { swell "$1" "$2" "$3" 300 3000 equalizer "$4" 4q 12 equalizer "$5" 5q 9; }

jump() { # TAKE PITCH
    begin "player/jump-$1"
    burst "0^$2" -2 0.08 300 2500
    thump "0^$2" -3 0.08 130 200
    breath "0.01^$2" -4 0.16 600 1150
    swell "0.04^$2" -15 0.22 1200 5000
    finish -26
}
jump 1 0
jump 2 -1.5
jump 3 1.5

land() { # TAKE PITCH SECOND_FOOT
    begin "player/land-$1"
    thump "0^$2,$3^-2" 0 0.18 150 50
    burst "0^$2,$3" -2 0.14 150 1900
    swell 0.03 -16 0.2 1000 5000
    metal 0.06 -24 0.08 2300
    finish -22
}
land 1 0 0.03
land 2 -2 0.045
land 3 1.5 0.022

begin player/slide
burst 0 0 0.9 300 2800 tremolo 34 40
burst "$(scatter 0 0.5 12)" -14 0.03 2000 7000
finish -25

hurt() { # TAKE PITCH CRY
    begin "player/hurt-$1"
    thump 0 0 0.2 190 55
    burst 0 -3 0.1 250 3000
    speak 0.03 -1 m3 "$2" 210 "$3" lowpass 3500 overdrive 8
    breath 0.1 -13 0.25 650 1100
    finish -18
}
hurt 1 45 "Ай!"
hurt 2 32 "Ох!"
hurt 3 38 "Ух!"

begin player/death
speak 0 0 m3 42 90 "А-а-ах!" bend 0.1,-600,0.3 overdrive 10 lowpass 3200
thump 0,0.6,0.75@1.2 -1 0.35 140 42
burst 0.6,0.75 -5 0.25 120 1500
breath 0.75 -15 0.7 500 950
finish -16 $(room 45 0.4)
