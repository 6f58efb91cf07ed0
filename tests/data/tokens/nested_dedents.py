class A:
    def f(self):
        if x:
            y
z
