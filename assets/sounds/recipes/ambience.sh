# One loop for each map, quiet enough that a voice round the corner is never masked.
LOOP=24

# bed LEVEL LOW HIGH [EFFECTS]: unbroken noise. Its extra two seconds cross-fade with its start at equal power.
bed() { band $((LOOP + 2)) "$2" "$3" | place 0 "$1" "${@:4}" fade q 2 $((LOOP + 2)) 2; }

# hum LEVEL WAVE FREQUENCY [EFFECTS]: a whole number of Hz meets itself in phase, so this fade is linear.
hum() { generate $((LOOP + 2)) "$2" "$3" | place 0 "$1" "${@:4}" fade t 2 $((LOOP + 2)) 2; }

# Ventilation, tube lights, a drip, a settling building and a telephone that nobody answers.
begin ambience/offices
bed -4 50 380
bed -22 700 2600 tremolo 0.125 35
hum -20 saw 100 lowpass 900
tone 3.2,3.45,3.55,14.8,15.1,20.4 -13 0.12 saw 100 highpass 1200 lowpass 6000
thump "$(scatter 0 24 9 2)" -11 0.08 900 2100
tone 7,9.5 -17 1.1 triangle 1180 tremolo 19 100 lowpass 1500
creak 12.3,21@0.7 -9 1.2 18/40 450
metal 17.5,17.9 -11 0.9 140 lowpass 900
finish_loop -29 $LOOP $(room 70 3 100)

# Wind between the blocks, crickets, a swing, a far dog and passing cars.
begin ambience/courtyard
bed -6 50 320
bed -14 300 1300 tremolo 0.125 65
swell 2,14@0.8 -8 7 90 700
tone "$(every 0.2 0.75 32)" -21 0.18 sine 4300 tremolo 33 100
tone "$(scatter 0 24 19 0.3)" -25 0.25 sine 4900 tremolo 41 100
creak 5,6.3@0.88,7.6,8.9@0.88 -13 0.55 380/520 1500
tone 11.5,11.85^-1,12.6,19.4^1,19.75 -10 0.14 saw 430/250 bandpass 800 1q overdrive 20 lowpass 1400
finish_loop -29 $LOOP $(room 55 3 100) echo 0.8 0.8 260 0.2

# Water against the quay, gulls, a crane, containers set down and a ship's horn.
begin ambience/docks
bed -7 40 300
bed -20 500 3000 tremolo 0.25 60
swell "$(scatter 0 24 8 3)" -9 3.5 200 1700
thump "$(scatter 0 24 30 7)" -15 0.12 220 520
tone 2,2.45^-1,2.8^-2,15.2^2,15.6^1,15.95,16.25^-1 -13 0.3 saw 1500/950 bandpass 2000 2q tremolo 45 40
brass 8 -13 2.8 87 lowpass 450
tone 17 -18 3.5 saw 160/240 bandpass 700 1q
metal 5.5,20.7@0.8 -5 1.6 105
finish_loop -28 $LOOP $(room 50 3 100)
