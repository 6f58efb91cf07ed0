s = '	\\'  # tab	in comment
t = 'a\\b'
