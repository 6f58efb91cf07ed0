f"{x:>{w}.{p}f} {y:%H:%M} {z!r:^10} {a=} {b=!s:>4} {lambda q: 1}"
