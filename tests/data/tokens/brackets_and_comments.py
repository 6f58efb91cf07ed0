d = {
    'a': 1,  # one
    # alone
    'b': [2,
          3],
}
