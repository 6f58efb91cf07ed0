# A shopping list kept in a list, with a menu.
items = []


def add_item():
    item = input("What do you want to add? ")
    items.append(item)
    print("Added", item)


def show_items():
    if len(items) == 0:
        print(Empty)
    for number, thing in enumerate(items, start=1):
        print(number, thing)
    print("Last added:", item)


def remove_item():
    name = input("Remove which item? ")
    if name in itmes:
        items.remove(name)
    else:
        print("Not found:", nmae)


while True:
    choice = input("a)dd, s)how, r)emove, q)uit: ")
    if choice == a:
        add_item()
    elif choice == "s":
        show_item()
    elif choice == "r":
        remove_item()
    elif choice == "q":
        break
    else:
        print("Unknown choice", choise)
