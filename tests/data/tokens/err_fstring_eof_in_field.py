s = f"{x
