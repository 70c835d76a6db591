# A society lady, flopping wetly and clinking a glass.
begin voices/herring
speak 0.3 0 f1 60 145 "Шуба натуральная!" equalizer 2200 2q 9 flanger 1 3 40 70 4
burst 0,0.13@1.2,1.7,1.83@1.3,1.93 -5 0.12 400 3200 phaser 0.8 0.7 3 0.7 2
chime 2.1 -8 0.6 2350
finish_voice

# A lure from under water, with tinkling pendants and a snap.
begin voices/angler
chime "$(scatter 0 1.6 14 5)" -16 0.4 2900
speak 0.25 0 m5 25 115 "Иди на свет." pitch -300 chorus 0.7 0.9 45 0.5 0.8 4 -s lowpass 2800
tone 0 -20 1.8 square 100 highpass 300 lowpass 1800 tremolo 9 70
wood 1.9 0 0.15 330
burst 1.9 -3 0.12 800 6000
finish_voice $(room 55 0.5 100)

# Breath in an empty helmet, and a sonar.
begin voices/diver
swell 0 -7 0.6 500 1900 echo 0.8 0.8 4 0.8
speak 0.6 0 m1 12 130 "Внутри никого." highpass 250 lowpass 2000 echo 0.8 0.8 6 0.8 11 0.6
thump "$(scatter 1.7 2.3 12 6)" -10 0.08 300 850
thump 1.85 -7 0.7 1320 1300 echo 0.8 0.7 200 0.3
finish_voice

# Three throats, an abacus and a rubber stamp.
begin voices/octopus
speak 0.1 0 m3 30 150 "Где налоги? Спишем!" tremolo 24 60
speak 0.13 -5 m3 30 150 "Где налоги? Спишем!" pitch -700
speak 0.16 -11 m3 30 150 "Где налоги? Спишем!" pitch 600
wood "$(scatter 0 1.9 18 3)" -12 0.04 1700
thump 2.05 0 0.2 200 60
chime 2.2 -8 0.6 2093
finish_voice
