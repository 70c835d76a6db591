# A whisper behind beating wings, and a fizzing bulb.
begin voices/moth
speak 0.2 0 whisperf 70 120 "Лампочка. Моя." tremolo 21 55
swell 0,1.1@1.15 -6 1.2 120 900 tremolo 26 100
chime 1.85,2,2.09 -13 0.08 3300
tone 2.15 -10 0.2 saw 100 highpass 1500
finish_voice

# Ticks, a cuckoo gone flat, and the hour.
begin voices/clock
wood 0,0.3^-4,0.6,0.9^-4,1.2,1.5^-4,1.8 -9 0.05 1500
tone 0,0.25^-4 -4 0.2 triangle 740
speak 0.6 0 f5 60 150 "Ку-ку. Время вышло." $(vibrato 1 8)
metal 1.95 -3 1 196
finish_voice

# A doorkeeper heard from the whole sky, keys in hand.
begin voices/moon
speak 0.1 0 grandma 25 140 "Куда? Пропуск!" pitch -350 echos 0.8 0.7 260 0.4 300 0.2
metal "$(scatter 0 0.5 7 4)" -15 0.15 3500
tone 0.4 -22 2 sine 520/780 $(vibrato 5 2)
finish_voice $(room 70 0.45 100)

# A choir of one demand over a heartbeat and a printing bill.
begin voices/eye
speak 0.3 0 m3 5 135 "Передайте показания." pitch -600 overdrive 16
speak 0.3 -7 whisper 40 135 "Передайте показания."
brass 0,0^6 -13 2.5 73
thump 0,0.2,0.9,1.1,1.8,2 -5 0.22 95 45
tone "$(every 2.05 0.13 4)" -14 0.1 square 240 highpass 1500 lowpass 6000
finish_voice $(room 55 0.3 100)
