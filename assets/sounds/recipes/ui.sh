# The menu. Everything tuned is in C major, so sounds that overlap agree.

begin ui/click
wood 0 0 0.07 880
thump 0 -5 0.06 330 170
burst 0 -12 0.012 2500 9000
finish -24

begin ui/tab
swell 0 -12 0.07 1200 5000
wood 0.025 0 0.09 659
wood 0.06 -6 0.1 988
finish -24

begin ui/open
swell 0 -6 0.16 600 4000
thump 0.07 0 0.13 330 780
wood 0.1 -8 0.14 1047
finish -25

begin ui/close
swell 0 -6 0.13 400 2600
thump 0.03 0 0.13 620 240
wood 0.07 -8 0.1 392
finish -25

begin ui/deny
brass 0,0.13^-2 -2 0.12 147 overdrive 12 lowpass 1500
wood 0,0.13^-2 0 0.12 220
finish -20

# A till: keys, drawer, bell.
begin ui/buy
burst 0,0.05@0.8 -5 0.05 800 5000
swell 0.04 -12 0.16 500 2500 tremolo 60 80
thump 0.16 -4 0.12 210 90
chime 0.14 0 0.8 2093
chime 0.17 -5 0.8 2637
metal "$(scatter 0.18 0.4 5 3)" -13 0.15 3400
finish -20 $(room 20 0.2)

begin ui/sell
swell 0 -7 0.14 1500 7000
metal "$(scatter 0.08 0.36 7 3)" -7 0.16 2900
chime 0.1^7,0.22 -1 0.5 1047
thump 0.36 -5 0.12 240 110
finish -20 $(room 20 0.2)

begin ui/coins
metal "$(scatter 0 0.55 14 4)" -2 0.2 3000
metal 0,0.21,0.4 -5 0.25 1900
burst "$(scatter 0 0.5 9)" -12 0.015 3000 11000
finish -22 $(room 15 0.15)

begin ui/toast
wood 0,0.1^5 -3 0.25 784
chime 0,0.1^5 0 0.5 784
finish -22 $(room 30 0.3)

begin ui/case-open
metal 0,0.11^3 -3 0.12 900
burst 0,0.11 -5 0.04 1000 7000
creak 0.18 -8 0.3 50/140 1000
swell 0.25 -7 0.45 700 6000
thump 0.5 0 0.25 170 60
finish -20 $(room 30 0.2)

begin ui/roulette-tick
wood 0 0 0.035 1500
burst 0 -5 0.015 2000 8000
thump 0 -8 0.035 480 260
finish -27

# A prize: each rarity climbs a longer arpeggio, and the rarest add horns and a drum. The character's voice speaks
# over it, so the fanfare leaves the middle of the voice's band and its horns stay under the words.
BESIDE_VOICE="equalizer 1500 2o -10"
prize() { # NAME SEMITONES...
    begin "ui/win-$1"
    local step cues=() time=0
    for step in "${@:2}"; do
        cues+=("$time^$step")
        time=$(calc "$time + 0.075")
    done
    local notes
    notes=$(IFS=,; echo "${cues[*]}")
    chime "$notes" -2 0.7 523
    pluck "$notes" -14 0.6 262
    thump 0 -4 0.25 180 65
    swell 0 -24 "$(calc "$time + 0.2")" 4000 11000
}

prize camon 0 7
finish -20 $BESIDE_VOICE $(room 30 0.3)

prize uncamon 0 4 7
finish -19.5 $BESIDE_VOICE $(room 35 0.4)

prize rar 0 4 7 12
chime "$(scatter 0.3 0.6 4 0)" -17 0.4 3136
finish -19 $BESIDE_VOICE $(room 45 0.5)

prize epic 0 4 7 12 16
brass 0.3,0.3^4,0.3^7 -16 0.8 262
chime 0.4,0.5^4,0.6^7,0.7^12 -15 0.5 2093
finish -18.5 $BESIDE_VOICE $(room 55 0.7)

prize legendary 0 4 7 12 16 19
brass 0,0.15,0.3 -7 0.13 196
brass 0.45,0.45^4,0.45^7,0.45^12 -13 1.2 262
thump 0.45 0 0.6 130 45
burst 0.45 -13 1.8 4000 12000
chime 0.6,0.7^4,0.8^7,0.9^12,1^7,1.1^12 -14 0.5 2093
finish -18 $BESIDE_VOICE $(room 60 0.8 100)

prize arcane -4 0 3 8 -2 2 5 10 12 16 19 24
brass 0^-4,0,0^3,0.3^-2,0.3^2,0.3^5 -12 0.3 262
brass 0.62^-12,0.62,0.62^4,0.62^7,0.62^14 -13 1.7 262 $(vibrato 5 0.5)
thump 0.3,0.62 1 0.8 120 38
burst 0.62 -11 2.4 3500 12000
chime 0.9,1^4,1.1^7,1.2^11,1.3^14,1.4^7,1.5^12,1.6^16 -14 0.6 2093
finish -17.5 $BESIDE_VOICE $(room 60 0.4 100) fade h 0 3.4 1

# Three blows on an anvil, then the quench.
begin ui/craft
metal 0,0.22^1,0.44^3 0 0.45 980
thump 0,0.22,0.44 -4 0.12 220 90
swell 0.5 -13 0.6 3000 10000
chime 0.7,0.78^4,0.86^7,0.94^12 -7 0.6 1047
finish -19 $(room 35 0.3)

begin ui/wheel-tick
wood 0 0 0.05 720
burst 0,0.012@0.8 -4 0.018 1200 6000
finish -26

begin ui/wheel-win
brass 0,0.11^4,0.22^7 -5 0.11 392
brass 0.33^5,0.33^9,0.33^12 -7 0.6 392
chime "$(every 0.33 0.08 6)" -9 0.4 2093
metal "$(scatter 0.4 1.1 10)" -15 0.2 3100
finish -18 $(room 40 0.4)

# A stamp of approval.
begin ui/mission-done
thump 0 0 0.15 240 80
burst 0 -6 0.07 400 3000
chime 0.12,0.22^5,0.32^9,0.32^12 -3 0.8 784
pluck 0.12,0.22^5,0.32^9 -9 0.5 392
finish -19 $(room 40 0.4)

begin ui/level-up
tone 0 -12 0.35 saw 131/523 lowpass 2000
swell 0 -14 0.4 1500 8000
brass 0.3,0.3^7,0.3^16 -7 0.7 262
chime 0.3,0.38^7,0.46^12 -3 0.9 1047
thump 0.3 -2 0.3 160 55
finish -18 $(room 45 0.5)
