# A small voice going round in a washing machine.
begin voices/sock
speak 0.1 0 f5 85 135 "Где моя пара? Ау!" pitch 300 echo 0.8 0.7 240 0.3
swell "$(every 0 0.55 4)" -13 0.6 200 1500 phaser 0.8 0.7 4 0.6 1.8
tone 0 -22 2.4 saw 90/260 lowpass 900
finish_voice

# Slushy steps, drips, and a voice that runs down as it thaws.
begin voices/snowman
burst "$(scatter 0 0.15 6),$(scatter 0.35 0.5 6)" -10 0.06 700 4500
speak 0.4,1.05@0.8,1.8@0.6 0 m4 62 165 "Я таю!"
thump "$(scatter 0.5 2.6 8 3)" -10 0.07 1000 2800
finish_voice

# Each doll opens on a smaller one.
begin voices/matryoshka
speak 0.08@0.75,0.9@1,1.53@1.35,2.02@1.8,2.4@2.4 0 f2 55 175 "А там я!"
wood 0@0.75,0.82@1,1.46@1.35,1.96@1.8,2.35@2.4 -4 0.1 520
pluck 0,0.82^4,1.46^7,1.96^12,2.35^16 -12 0.45 330
finish_voice

# A stuck, crushed sample and a dying modem.
begin voices/pixel
speak "$(every 0 0.09 4)" -1 klatt2 50 170 "Ошибка" trim 0.08 0.07 downsample 9 upsample 9 lowpass 9000
speak 0.4,1.5@0.6 0 klatt2 50 150 "Ошибка!" downsample 8 upsample 8 lowpass 5000 overdrive 20
tone "$(scatter 1 1.5 12 14)" -10 0.045 square 1200 lowpass 7000
burst 2.35 -6 0.3 1000 9000 synth square amod 37
finish_voice
