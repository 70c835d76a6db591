# An old woman who will not be pulled up: creaking roots, then a pop.
begin voices/turnip
speak 0 0 grandma 62 150 "Тянут, потянут... Тебя!" tremolo 7 35
creak 0.05,0.7@1.15 -11 0.5 25/70 700
thump 2.1 -2 0.14 180 900
burst 2.13 -12 0.4 200 2500
finish_voice

# Pattering feet and a crunch.
begin voices/cucumber
speak 0.1 0 m2 85 215 "Не хочу в банку! Не хочу!" pitch 450
wood "$(every 0 0.11 16)" -15 0.06 520
burst "$(scatter 1.75 1.95 7 6)" -4 0.05 1200 7000
finish_voice

# Sobs and falling tears.
begin voices/onion
speak 0 0 m4 75 135 "Плакать будешь!" tremolo 9 65 $(vibrato 5 3)
speak 1.25^3,1.53^1,1.81^-2 -2 m4 90 170 "хы" tremolo 14 60
thump "$(scatter 0.2 2.2 7)" -13 0.09 700 2200
finish_voice $(room 25 0.2)

# A mutter from the cellar, and many wet blinks.
begin voices/potato
speak 0.15 0 m1 15 135 "Я тебя вижу. Всеми." pitch -250 lowpass 3200
thump "$(scatter 1.5 2.3 9 7)" -9 0.05 500 1500
thump 0,0.3,0.5,0.62 -6 0.2 150 60
finish_voice

# Muffled by a hundred rustling coats.
begin voices/cabbage
speak 0.1 0 aunty 55 150 "Оденься! Простудишься!" lowpass 1700 equalizer 600 1q 6
swell "$(scatter 0 1.9 8)" -21 0.22 2000 8000 tremolo 43 90
creak 1.9,2.1@1.2 -8 0.15 200/420 1900
finish_voice

# A hollow gullet: chomps and a belch.
begin voices/pumpkin
speak 0 0 m3 10 125 "Ещё! Ещё хочу!" pitch -500 echo 0.8 0.8 9 0.7 overdrive 12
burst 1.6,1.85 -4 0.15 300 3500
thump 1.6,1.85 -3 0.18 190 60
creak 2.05 -1 0.55 75/38 420
finish_voice $(room 35 0.15)
