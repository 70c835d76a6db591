# Sulking in a boiling pot.
begin voices/dumpling
speak 0.15 0 m6 8 120 "Я всплыл. Тебе конец." lowpass 2600
thump "$(scatter 0 2.4 26 7)" -12 0.08 220 620
finish_voice

# Squeals over a spitting pan.
begin voices/sausage
speak 0 0 f5 99 240 "Мамочки! Варят! Мамочки!" pitch 600 tremolo 13 40
swell 0 -25 2 4000 11000
burst "$(scatter 0 1.9 22)" -14 0.015 2500 10000
tone 1.65 -9 0.35 triangle 900/2400
finish_voice

# The shell cracks, and she flirts from the frying pan.
begin voices/egg
wood 0,0.16 -4 0.05 1400
burst "$(scatter 0.3 0.42 5)" -6 0.03 1500 8000
speak 0.5 0 f3 72 135 "Глазки, глазки мои!" flanger 2 4 20 70 1.5
burst 0.45 -19 2.2 3500 10000 tremolo 31 70
finish_voice

# A bread saw, and a word that comes in slices.
begin voices/loaf
speak 0.5 0 m3 35 120 "Нарежу ломтиками!" synth square amod 11 25 lowpass 6000
swell 0,0.25@0.8,1.9,2.15@0.8 -6 0.22 900 4500 tremolo 70 95
wood 2.42 -3 0.12 240
finish_voice

# Everything wobbles.
begin voices/aspic
speak 0.1 0 m5 38 115 "Холодно, дрожу!" $(vibrato 5 8) tremolo 10 80
tone 1.4 -6 0.8 sine 130/260 $(vibrato 5 9) tremolo 10 90 overdrive 10
burst 0,1.35 -8 0.25 300 2200 phaser 0.8 0.7 4 0.7 2
finish_voice

# A bugle, a war drum and an order given from inside a boiler.
begin voices/samovar
brass 0,0.16 -6 0.14 196
brass 0.32 -5 0.4 294
speak 0.7 0 m3 25 150 "На чаепитие! За мной!" pitch -200 echo 0.8 0.8 7 0.6 13 0.4 overdrive 10
thump "$(every 0 0.32 8)" -8 0.25 140 55
metal 2.2 -9 0.6 330
finish_voice $(room 35 0.1)
