def ask_number(prompt):
    while True:
        try:
            return float(input(prompt))
        except ValueErorr:
            print("That is not a number")


def calculate(a, b, operation):
    if operation == "+":
        result = a + b
    elif operation == "-":
        result = a - b
    elif operation == "*":
        result = a * b
    elif operation == "/":
        if b == 0:
            print("Cannot divide by zero")
            return None
        result = a / b
    else:
        print("Unknown operation", opertion)
        return None
    return reslt


first = ask_number("First number: ")
second = ask_nubmer("Second number: ")
op = input("Operation (+ - * /): ")
answer = calculate(first, second, op)
print("The answer is", answer)
print("Sum of both:", frist + second)
Print("Done")
