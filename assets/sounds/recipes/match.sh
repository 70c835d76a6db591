# The course of a match, the bots and the loot.

begin match/countdown-tick
wood 0 -2 0.2 587
chime 0 -3 0.5 587
thump 0 0 0.25 150 55
burst 0 -12 0.02 1500 7000
finish -18 $(room 30 0.2)

begin match/go
brass 0,0^7,0^12 -4 0.6 294 overdrive 6
chime 0 -4 0.9 1175
thump 0 2 0.45 160 45
burst 0 -9 0.9 2000 10000
finish -16 $(room 45 0.4)

# A blow, a shrieking cluster, and the floor falling away.
begin match/caught
thump 0 3 0.9 150 32 overdrive 10
burst 0 0 0.5 150 5000
metal 0 -4 1.6 172
brass 0,0^1,0^6,0^11,0^13 -10 1 622 tremolo 17 50
tone 0.15 -7 1.5 saw 220/41 lowpass 900
finish -14 $(room 65 0.7 100)

begin match/victory
brass 0,0.14,0.28,0^-5,0.14^-5,0.28^-5 -6 0.12 392
brass 0.42^-4,0.42,0.42^3,0.8^-2,0.8^2,0.8^5 -7 0.37 262
brass 1.18,1.18^4,1.18^7,1.18^12 -6 1.4 262 $(vibrato 5 0.4)
thump 0.42,0.8,1.18 0 0.5 140 50
burst "$(every 0 0.07 6)" -10 0.08 900 7000
burst 1.18 -11 2 3500 12000
chime 1.3,1.4^4,1.5^7,1.6^12 -11 0.8 1047
finish -16 $(room 55 0.6 100)

begin match/results
swell 0 -9 0.3 400 4000
thump 0.2 0 0.3 150 60
pluck 0.2,0.26^7,0.32^12,0.38^14 -6 1 196
chime 0.38 -9 1 880
finish -20 $(room 45 0.5)

# A war horn over drums.
begin match/wave
brass 0,0^7 -4 0.45 110 overdrive 10
brass 0.45^1,0.45^8 -3 1.1 110 overdrive 10
thump 0,0.22,0.45 0 0.5 130 42
burst 0,0.22,0.45 -8 0.3 150 1500
finish -16 $(room 65 0.6 100)

begin match/boost
thump 0 0 0.25 130 55
thump 0.02 -2 0.6 140 760 tremolo 26 60 overdrive 8
swell 0 -4 0.65 500 5000 flanger 0 6 50 80 1
burst 0 -5 0.12 300 4000
finish -17

begin match/boost-ready
thump 0 -5 0.15 300 900
chime 0.05,0.13^7 0 0.45 988
finish -23 $(room 30 0.2)

begin match/tower-hit
metal 0 0 0.7 155
metal 0.01 -8 0.35 610
thump 0 -1 0.2 150 55
burst 0 -3 0.12 400 5000
finish -17 $(room 35 0.3)

begin match/tower-fall
creak 0,0.3@0.7 -4 0.7 70/22 520
thump 0,0.85 2 1 120 30 overdrive 8
burst 0@1.3,0.85 0 1.7 60 1600
metal "$(scatter 0.85 1.9 9 8)" -8 0.5 260
wood "$(scatter 1 2.4 14 8)" -14 0.08 800
finish -14 $(room 55 0.5 100)

begin match/pickup-ammo
burst 0 -7 0.1 500 3000
metal "$(scatter 0 0.14 5 3)" -5 0.08 2100
metal 0.18 0 0.12 1100
thump 0.18 -3 0.08 280 130
finish -20

begin match/pickup-health
thump 0,0.07^3,0.14^7 -3 0.12 300 700
chime 0.12,0.2^5,0.28^9 -3 0.6 784
swell 0.05 -18 0.45 3000 9000
finish -20 $(room 35 0.3)

begin match/pickup
swell 0 -8 0.1 800 5000
wood 0.04 -3 0.1 523
chime 0.05,0.13^7 0 0.45 1047
finish -20 $(room 25 0.2)

begin match/bot-hit
thump 0 0 0.12 340 110
burst 0 -1 0.08 600 4500
wood 0.005 -5 0.06 1650
finish -20

# A burst balloon, its last squeal, and the bits coming down.
begin match/bot-death
thump 0 0 0.3 260 50
burst 0 0 0.22 300 6000
tone 0.04 -7 0.45 saw 820/130 tremolo 32 80 lowpass 2600
thump "$(scatter 0.15 0.6 7 7)" -12 0.06 350 900
finish -17 $(room 25 0.2)
