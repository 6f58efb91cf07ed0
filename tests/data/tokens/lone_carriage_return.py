x = ay
