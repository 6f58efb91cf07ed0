questions = [
    ("Capital of France?", "paris"),
    ("2 + 2?", "4"),
]

score = 0
for question, answer in questions:
    reply = input(question + " ").strip().lower()
    match reply.split():
        case [word]:
            if word == answer:
                score += 1
        case [first, *rest]:
            print("Only one word please, not", first, "and", len(rest), "more")
        case _:
            print("No answer given for", questoin)

if (percent := score * 100 // len(questions)) >= 50:
    print(f"You passed with {percent}%")
else:
    print(f"You got {precent}%, try again")

ranked = sorted(questions, key=lambda pair: len(pair[0]))
print([q for q, a in ranked if len(a) > minimum])
print("Best:", ranked[0][0], "answer", a)

try:
    import readline
except ImportError:
    readline = None
finally:
    print("Thanks for playing", player_name)
