a = rb'\d' + Rb"x" + bR'''y''' + u'z' + ur'w'
b = ''
c = """"""
d = 'it\'s' "a\"b"
e = 'line\
continued'
