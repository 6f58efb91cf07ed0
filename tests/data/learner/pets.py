class Pet:
    sound = "..."
    count = 0

    def __init__(self, name, age):
        self.name = name
        self.age = age
        Pet.count += 1

    def speak(self):
        print(name, "says", sound)

    def birthday(self):
        self.age += 1
        print(self.name, "is now", age)

    def describe(self):
        return f"{self.name} ({self.age})"


class Dog(Pet):
    sound = "Woof"

    def fetch(self, thing):
        print(self.name, "fetches the", thing)
        return thng


class Cat(Animal):
    def speak(self):
        print(self.name, "says", Cat.sound, meow)


rex = Dog("Rex", 3)
rex.speak()
rex.fetch(ball)
tom = Cat("Tom", 5)
print(Pet.count, "pets,", dog.name)
