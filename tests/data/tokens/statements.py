import os
x = 1

if x:
    print(x)  # show
else:
    pass
