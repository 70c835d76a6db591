# A falling whistle, then masonry.
begin voices/brick
speak 0 0 m7 20 165 "Каску надень!" overdrive 22 lowpass 4000
tone 0.7 -13 0.7 sine 2300/700
thump 1.38 0 0.3 170 45
burst 1.38 -2 0.35 200 4000
wood "$(scatter 1.5 2 8 6)" -11 0.06 900
finish_voice

# A tiny foreman with a whistle and a loudhailer.
begin voices/worm
tone 0,0.2 -8 0.16 sine 2700 tremolo 38 90
speak 0.42 0 m2 80 200 "Работаем! Не стоим!" pitch 550 highpass 700 lowpass 3500 overdrive 25 echo 0.8 0.7 130 0.3
swell 1.9,2.1@1.2 -10 0.2 400 1800 tremolo 27 90
finish_voice

# A drill spins up and becomes a jackhammer.
begin voices/mole
speak 0.1 0 croak 40 150 "Не вижу, но чую!" equalizer 1100 2q 9
tone 0 -15 1.5 saw 70/420 lowpass 3000 tremolo 30 50
burst "$(every 1.45 0.055 13)" -4 0.06 200 3500
metal "$(every 1.45 0.055 13)" -12 0.05 800
finish_voice

# An invitation that melts, among puffs of spores.
begin voices/mushroom
speak 0.1 0 m4 65 125 "Вдохни поглубже." phaser 0.7 0.8 4 0.7 1.2 $(vibrato 1.5 9) echos 0.8 0.7 230 0.4 310 0.25
burst 0,0.8@1.3,1.6@0.8 -10 0.4 500 3000
chime "$(scatter 0.9 2 7 9)" -19 0.5 1500
finish_voice

# Rail joints, a squealing wheel and an appetite.
begin voices/minecart
speak 0.3 0 f1 25 150 "Чух, чух! Ням, ням!" pitch -250 overdrive 15
metal "$(every 0 0.42 6),$(every 0.12 0.42 6)" -9 0.16 260
swell 0 -10 2.5 50 400 tremolo 19 60
tone 1.7 -15 0.7 saw 2300/2050 bandpass 2300 3q tremolo 17 50
finish_voice

# A crystal throat and grinding teeth.
begin voices/geode
speak 0.2 0 f2 45 130 "Загляни внутрь." $(ring 310)
speak 0.2 -3 f2 45 130 "Загляни внутрь."
chime "$(scatter 0 1.2 8 7)" -13 0.7 2100
creak 1.4 -5 0.5 45/22 1300
wood 1.95,2.1 -1 0.08 780
finish_voice $(room 60 0.5 100)
