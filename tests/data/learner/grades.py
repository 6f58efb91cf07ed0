grades = {"Ann": 91, "Ben": 78, "Cleo": 85}

total = 0
for student in grades:
    total = total + grades[student]
average = total / len(grades)
print("Average:", Average)

best = max(grades, key=lambda name: grades[name])
print("Best student:", bset)

passed = [name for name, mark in grades.items() if mark >= pass_mark]
print("Passed:", passed, "last checked:", mark)

for name in grades:
    if grades[name] > average:
        print(name, "is above the average")
    else:
        print(name, "is below the avarage of", averge)

print(f"{student} was the last one, {len(grades)} in all, top mark {maximum}")
letter = {90: "A", 80: "B"}.get(grades[Ann], "C")
