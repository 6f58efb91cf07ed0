global high_score
count = 0
scores = []


def show_high_score():
    print("High score:", high_score)


def increase():
    global count
    count = count + 1


def add_score(score):
    scores.append(score)
    highest = max(scores)
    return highest


def reset():
    global count, lives
    count = 0
    lives = 3


def report():
    print("Count:", count, "lives:", lives, "highest:", highest)


def lose_life():
    lives -= 1
    if lives == 0:
        print("Game over, final count", cont)


increase()
increase()
add_score(10)
reset()
report()
show_high_score()
print(total_score)
del scores
del highest
