# A hoarse don, a mandolin and a slurp.
begin voices/spaghetti
speak 0.2 0 m1 22 140 "Ничего личного. Баста."
speak 0.2 -5 whisper 22 140 "Ничего личного. Баста."
pluck "$(every 0 0.08 8)" -18 0.18 440
pluck "$(every 0.7 0.08 8)" -18 0.18 523
pluck "$(every 1.4 0.08 8)" -18 0.18 494
tone 2.2 -8 0.35 saw 300/1500 bandpass 1500 2q tremolo 40 80
finish_voice

# A soprano with a tarantella's tambourine.
begin voices/pizza
speak 0 0 f3 88 140 "Мамма мия! Кусочек!" $(vibrato 5 2.5)
tone 1.65 -5 0.85 saw 698/784 $(vibrato 5 1.6) equalizer 900 2q 14 equalizer 2900 3q 10 lowpass 3300 lowpass 3300
metal 0,0.24,0.36,0.6,0.72,0.96,1.08,1.32,1.44 -14 0.14 3900
finish_voice $(room 55 0.35 100)

# Far too much coffee, ending in an eruption.
begin voices/moka
speak 0@1,0.55@1.15,1.03@1.35,1.43@1.6 0 m2 60 230 "Эспрессо!"
thump "$(scatter 0 1.8 30 6)" -14 0.04 400 1100
burst 1.8 -1 1.1 600 8000 flanger 1 6 60 80 1
thump 1.8 -3 0.4 160 50
finish_voice

# A wheeze, a cough and a circling fly.
begin voices/cheese
speak 0 0 grandpa 20 115 "Я выдержанный, внучек." pitch -200 tremolo 6 45
burst 2.1,2.32@0.9,2.52@0.8 -3 0.3 250 1800 tremolo 55 80 equalizer 600 3q 10
tone 0 -16 2.6 saw 205/235 $(vibrato 3 6) highpass 500 lowpass 4500 tremolo 1.7 70
finish_voice
