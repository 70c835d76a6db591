# Cooing with menace, then wings.
begin voices/pigeon
tone 0,0.28@0.85 -4 0.3 triangle 330/430 tremolo 28 85
speak 0.6 0 m7 32 165 "Слышь! Семки есть?" tremolo 28 45
burst "$(every 1.95 0.085 6)" -6 0.08 300 3000
finish_voice

# A count of lifts, each put down hard.
begin voices/kettlebell
speak 0 0 f1 10 165 "Раз!" pitch -450 overdrive 20
speak 0.7 0 f1 20 165 "Два!" pitch -450 overdrive 20
speak 1.4 0 f1 35 140 "Жми!" pitch -450 overdrive 26
metal 0.4,1.1,1.95@0.8 -3 0.5 145
thump 0.4,1.1,1.95 -3 0.25 120 40
finish_voice

# A patrol's quacker and a loudhailer.
begin voices/cone
tone 0,0.2 -6 0.15 saw 165 bandpass 1100 1q overdrive 25
speak 0.45 0 m2 42 170 "Примите вправо!" highpass 600 lowpass 2800 overdrive 28 echo 0.8 0.7 170 0.35
tone 1.65,2 -9 0.35 square 600/1400 lowpass 2500
finish_voice

# The door unsticks, the compressor hums and the jars shiver.
begin voices/fridge
burst 0 -5 0.15 150 1400
creak 0.08 -11 0.35 90/200 1100
tone 0.1 -13 2.3 saw 50 lowpass 500 tremolo 12 30
speak 0.45 0 m8 5 125 "После шести можно." pitch -400 chorus 0.7 0.9 30 0.5 0.4 2 -t
chime "$(every 2 0.06 9)" -17 0.08 1900
thump 2.5 -2 0.25 130 50
finish_voice
