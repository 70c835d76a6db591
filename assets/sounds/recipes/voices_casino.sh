# A roll, a complaint and a sad trombone.
begin voices/dice
wood 0,0.16^2,0.28^-1,0.37^3,0.43,0.47^2 -4 0.05 1250
speak 0.5 0 m4 55 160 "Опять единица!"
brass 1.55,1.8^-1 -6 0.24 233
brass 2.05 -6 0.6 208 tremolo 7 70
finish_voice

# Grunts and a belly full of coins.
begin voices/piggy
creak 0,0.22@1.2,1.9,2.12@1.3 -2 0.18 60/130 850
speak 0.45 0 m7 40 155 "Верни должок! Хрю!" equalizer 1300 3q 14 overdrive 12
metal "$(scatter 0.3 2.2 16 3)" -14 0.2 3100
finish_voice

# The lever, the reels and the bell.
begin voices/slots
burst "$(every 0 0.035 7)" -7 0.02 900 5000
speak 0.3 0 klatt3 55 165 "Дёрни! Повезёт!" $(ring 45) overdrive 10
tone "0.3,0.45^4,0.6^7,0.75^12,0.9,1.05^4,1.2^7,1.35^12" -27 0.12 square 523 lowpass 4000
chime "$(every 1.65 0.085 8)" -6 0.45 1568
finish_voice

# One face is sweet and the other is not; cards riffle between them.
begin voices/queen
speak 0 0 f3 80 165 "Любит?"
burst "$(every 0.55 0.022 16)" -10 0.02 1800 8000
speak 0.95 0 f3 30 120 "Не любит!" pitch -800 overdrive 20
speak 0.95 -8 f3 80 120 "Не любит!"
pluck 0,0.1^4,0.2^7,0.95^-12,0.95^-6,0.95^-1 -19 1.1 523
finish_voice $(room 45 0.1 100) fade h 0 2.8 0.5
