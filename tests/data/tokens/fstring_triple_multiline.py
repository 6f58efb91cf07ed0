s = f'''first {a
  + b} middle
{c:
} last \N{BULLET} {{x}}'''
