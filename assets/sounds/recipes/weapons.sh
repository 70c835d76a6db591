# The five weapons.

# shot LENGTH BODY: the crack, the blast and the push of air; BODY is where the push starts, in Hz.
shot() {
    burst 0 -1 0.03 1500 12000
    burst 0 0 "$1" 120 3200 overdrive 18
    thump 0 0 "$1" "$2" 40 overdrive 12
    burst 0.015 -14 "$(calc "$1 * 3")" 120 1400
}

# clack CUES LEVEL FREQUENCY: steel meeting steel.
clack() {
    metal "$1" "$2" 0.08 "$3"
    burst "$1" "$2" 0.035 900 8000
    thump "$1" "$(($2 - 5))" 0.05 300 140
}

# scrape CUES LEVEL LENGTH: steel sliding on steel.
scrape() { swell "$1" "$2" "$3" 1200 6000 equalizer 2600 6q 10 tremolo 90 50; }

cloth() { swell "$1" "$2" "$3" 350 3000 tremolo 23 45; }

begin weapons/pistol-fire
shot 0.2 260
clack 0.05 -14 1700
metal 0.36,0.47^1 -29 0.12 3900
finish -14 $(room 25 0.15)

begin weapons/rifle-fire
shot 0.16 200
burst 0 -4 0.07 700 5000 overdrive 25
clack 0.04 -13 1250
finish -15 $(room 20 0.1)

begin weapons/shotgun-fire
shot 0.5 140
burst 0.008 -3 0.3 400 7000
scrape 0.4 -20 0.1
clack 0.48,0.62^2 -12 760
finish -12 $(room 35 0.3)

begin weapons/sniper-fire
shot 0.42 180
burst 0 0 0.1 2500 11000 overdrive 20
burst 0.22,0.47@0.8 -17 0.8 150 1500
metal 0 -16 0.5 1350
clack 0.75,0.98^-2 -17 1050
scrape 0.8 -24 0.16
finish -12 $(room 55 0.5 100)

begin weapons/pistol-reload
clack 0 -6 1900
scrape 0.04,0.52 -13 0.14
cloth 0.2 -17 0.3
clack 0.66 0 1100
scrape 0.9 -10 0.1
clack 0.98^2,1.1 -2 1550
finish -21

begin weapons/rifle-reload
clack 0 -5 1400
scrape 0.05,0.8 -12 0.2
cloth 0.25 -15 0.55
clack 1,1.08^-3 -1 820
scrape 1.35 -9 0.14
clack 1.47^3,1.63 0 1150
finish -21

begin weapons/shotgun-reload
cloth 0 -16 0.25
scrape "$(every 0.15 0.34 4)" -14 0.1
wood "$(every 0.23 0.34 4)" -3 0.09 430
clack "$(every 0.25 0.34 4)" -8 1500
scrape 1.55,1.7 -9 0.11
clack 1.64,1.8^2 0 760
finish -21

begin weapons/sniper-reload
clack 0,0.28^-2 -4 1050
scrape 0.08,1.55 -10 0.2
metal 0.45,0.58^1 -17 0.2 3100
cloth 0.5 -16 0.5
clack 1.15 -1 700
clack 1.75^-2,1.93^2 0 1050
finish -21

begin weapons/aim
cloth 0 0 0.16
clack 0.11 -7 1700
finish -29

begin weapons/aim-cancel
clack 0 -10 1300
cloth 0.01@0.85 0 0.14
finish -30

begin weapons/knife-swing
swell 0 0 0.2 300 1600
swell 0.04 -3 0.13 1500 6000 flanger 0 3 60 80 4
tone 0.03 -17 0.16 sine 2400/1100
finish -21

begin weapons/impact-wall
burst 0 0 0.06 600 7000
thump 0 -4 0.07 320 120
wood "$(scatter 0.04 0.25 5 6)" -17 0.03 2100
finish -22

begin weapons/impact-body
thump 0 0 0.13 220 70
burst 0 -2 0.1 300 2400
thump 0.03 -12 0.05 400 900
finish -21
