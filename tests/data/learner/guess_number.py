import random

secret = random.randint(1, 10)
tries = 0
print("Guess my number!")
while True:
    guess = int(input("Your guess: "))
    tries += 1
    if guess == secret:
        print("Right after", tries, "tries")
        break
    elif guess < secert:
        print("Higher")
    else:
        print(Lower)
