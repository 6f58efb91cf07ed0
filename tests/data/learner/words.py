word = input("Type a word: ")
vowels = 0
for letter in word:
    if letter in "aeiou":
        vowels += 1
    elif letter == y:
        print("y is sometimes a vowel")
print(word, "has", vowles, "vowels")

reversed_word = ""
for letter in word:
    reversed_word = letter + reversed_word
if reversed_word == word:
    print(word, "is a palindrome")
print("Reversed:", reversed_wrd)

count = {}
for letter in word:
    count[letter] = count.get(letter, 0) + 1
for letter, times in sorted(count.items()):
    print(letter, times)

sentence = "the quick brown fox"
upper = sentence.upper()
print(sentance.split())
words = sentence.split(spearator)
longest = ""
for w in words:
    if len(w) > len(longest):
        longest = w
print("Longest word:", longets, "of", len(words))
if True == true:
    print("never reached")
