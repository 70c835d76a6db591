# Rubber slaps coming nearer.
begin voices/slipper
speak 0.3 0 m7 48 170 "А ну, иди сюда!" overdrive 14
burst 0,0.22@0.9,1.45,1.67@0.9,1.89@1.1 -1 0.11 600 5000 echo 0.8 0.8 12 0.5
thump 0,0.22,1.45,1.67,1.89 -7 0.08 320 140
finish_voice $(room 30 0.2)

# A rising whistle and a rattling lid.
begin voices/kettle
speak 0 0 f4 95 180 "Я закипаю! А-а-а!" pitch 250 overdrive 8
tone 0.7 -14 1.6 sine 1500/2700 $(vibrato 5 0.3) tremolo 23 30
swell 0.3 -16 2 3000 9000
metal "$(every 1.3 0.075 12)" -14 0.08 1150
finish_voice

# A heavy sole plate and two puffs of steam.
begin voices/iron
speak 0.25 0 m8 18 130 "Дай поглажу." pitch -200 echo 0.8 0.7 5 0.6
metal 0 -3 0.45 190
thump 0 -4 0.2 130 50
burst 1.3,1.7@0.85 -5 0.9 2500 9000
finish_voice

# A ditty to an accordion, with neighbours banging on the pipe.
begin voices/radiator
speak 0.1 0 f2 70 160 "Эх! Отопление дали!" $(vibrato 5 1.5)
brass 0^-12,0.5^-17,1^-12,1.5^-17 -12 0.22 294
brass 0.25,0.25^3,0.75^-1,0.75^2,1.25,1.25^3,1.75,1.75^7 -16 0.2 587 tremolo 12 40
metal 1.85,2.05,2.25 -4 0.45 620
finish_voice

# An announcer between static and the test tone.
begin voices/television
burst 0,1.9 -7 0.5 800 7000 tremolo 50 80
speak 0.2 0 announcer 45 165 "Не переключайтесь." highpass 450 lowpass 3400 overdrive 18 echo 0.8 0.7 90 0.25
tone 1.5 -12 0.5 sine 1000
tone 0 -22 2.2 saw 50 highpass 200 lowpass 2500
finish_voice

# A dusty confidence, an eastern string and a carpet beater.
begin voices/carpet
speak 0.2 0 whisper 30 130 "Я всё видел. Всё."
speak 0.2 -7 m1 5 130 "Я всё видел. Всё." lowpass 900
pluck 0,0.18^1,0.36^4,0.54^1,0.72 -11 0.6 220
burst 2,2.3 -1 0.25 80 900
finish_voice
