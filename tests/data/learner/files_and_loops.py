import os

filename = "notes.txt"
if not os.path.exists(filename):
    with open(filename, "w") as f:
        f.write("first line\nsecond line\n")

with open(filename) as f:
    for number, line in enumerate(f, 1):
        print(number, line.strip())
print("The last line was", line)

lines = []
with open(filenme) as handle:
    lines = handle.readlines()

running = True
while runing:
    command = input("> ")
    if command == "quit":
        running = False
    elif command == "count":
        print(len(lines), "lines")
    elif command == "show":
        for text in lines:
            print(text, end="")
    else:
        print("Unknown command:", comand)

os.remove(filename)
print(os.path.exists(fileName), FileNotFoundError, exit)
