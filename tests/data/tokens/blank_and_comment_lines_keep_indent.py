def f():
    a = 1

  # odd comment
        
    return a


