#!/usr/bin/env python3
"""Expected figures for the SPC tests, computed apart from the program (plain double precision).

The fixtures are built by the same formulas in the C++ tests; this prints the figures that the
tests hold as literals. Run: python3 tests/spc/expectations.py
"""
import math

# Divisors of the constants table used below (rows 1, 5 of R and S).
R = {1: 1.12, 5: 2.285}
S = {1: 0.811, 5: 0.922}


def value(r, k):
    """Individual value k of row r in the many-rows fixture."""
    return 10 + ((r * 7 + k * 13) % 17) * 0.01 + r * 0.001


def row(values):
    n = len(values)
    mean = sum(values) / n
    sd = math.sqrt(sum((v - mean) ** 2 for v in values) / (n - 1)) if n > 1 else 0.0
    return dict(W=values, LP=n, Srednia=mean, Rozstep=max(values) - min(values), Odchylenie=sd)


def stats(rows, used_idx, typ, probka=None, px=1.0):
    used = [rows[i] for i in used_idx]
    m = len(used)
    xs = [u['W'][0] if typ == 1 else u['Srednia'] for u in used]
    X = sum(xs) / m
    Rb = sum(u['Rozstep'] for u in used) / m
    Sb = sum(u['Odchylenie'] for u in used) / m
    N = sum(u['LP'] for u in used)
    ssq = sum((w - X) ** 2 for u in used for w in u['W'])
    ssm = sum((u['Srednia'] - X) ** 2 for u in used)
    st = math.sqrt(ssq / (N - 1)) * px
    sm = math.sqrt(ssm / (m - 1)) * px
    k = probka if typ == 1 else N // m
    sr = Rb / R[k] * px
    ss = Sb / S[k] * px
    return dict(X=X, R=Rb, S=Sb, m=m, N=N, st=st, sm=sm, sr=sr, ss=ss)


def show(name, d):
    print(name)
    for key, v in d.items():
        print(f"  {key} = {v!r}")


# Case: 35 rows of 5 values, count 25, five rows left out among the newest 30.
rows = [row([value(r, k) for k in range(5)]) for r in range(35)]
excluded = {34 - o for o in (1, 6, 10, 18, 27)}
used = [r for r in range(34, -1, -1) if r not in excluded][:25]
assert min(used) == 5  # the newest 30 rows are read, 25 of them used
s = stats(rows, used, 0)
OG, OD, K = 10.3, 9.9, 6.0
s['Cp_total'] = (OG - OD) / (K * s['st'])
s['Cpk_total'] = min((OG - s['X']) / (K / 2 * s['st']), (s['X'] - OD) / (K / 2 * s['st']))
s['Cp_R'] = (OG - OD) / (K * s['sr'])
show("many rows, type 0", s)
s3 = stats(rows, used, 0, px=3.0)
show("many rows, type 0, sqrt(PxG PxD PxS) = 3", {k: s3[k] for k in ('st', 'sm', 'sr', 'ss')})

# Case: all 35 rows usable, no count -> every row.
s_all = stats([row([value(r, k) for k in range(5)]) for r in range(35)], list(range(35)), 0)
show("all rows", {k: s_all[k] for k in ('X', 'm', 'N')})

# Case: individual values, 6 rows, W1 = value(r,0), Srednia = mean of value(r,0..2) (a moving
# window stands in), Rozstep/Odchylenie of that window; Probka 1 -> row 1 of the table.
ind = []
for r in range(6):
    win = [value(r, k) for k in range(3)]
    d = row(win)
    d['W'] = [win[0]]
    d['LP'] = 1
    ind.append(d)
si = stats(ind, list(range(5, -1, -1)), 1, probka=1)
# one value per row: sigma_total uses the W1 values around their mean (N - 1 = 5)
show("individual values", si)
# Kontrola 1 (KCp3 = 8, JakCp3 = 1: sigma_R); only OG = 10.4 given
K3 = 8.0
show("individual, Kontrola 1, only OG", {'Cpk': (10.4 - si['X']) / (K3 / 2 * si['sr'])})
# Kontrola 2 (KCp2 = 5, JakCp2 = 2: sigma_S); only OD = 9.9
show("individual, Kontrola 2, only OD", {'Cpk': (si['X'] - 9.9) / (5.0 / 2 * si['ss'])})
# ... and JakCp4 = 3 replaces the choice by sigma of the means
show("individual, Kontrola 2, JakCp4 = 3", {'Cpk': (si['X'] - 9.9) / (5.0 / 2 * si['sm'])})

# Sample row 2, 4, 4, 5.
print("sample 2 4 4 5: sd =", math.sqrt(sum((v - 3.75) ** 2 for v in (2, 4, 4, 5)) / 3))
# Individual window 10.2, 10.0, 10.5 (new first).
w = [10.2, 10.0, 10.5]
mw = sum(w) / 3
print("window mean =", mw, "sd =", math.sqrt(sum((v - mw) ** 2 for v in w) / 2))
# Automatic-session limits, n = 5, GLK 10.3, DLK 9.7.
sig = (10.3 - 9.7) / 3
print("GR =", 5.45 * sig / math.sqrt(5), "GS =", 2.14 * sig / math.sqrt(5))


def phi_series(x):
    s = t = x
    n = 1
    i = 1
    while n < 100:
        t = t * (-(2 * i - 1) * x * x) / (2 * i * (2 * i + 1))
        s += t
        n += 1
        i += 1
        if abs(t) <= 0.001:
            break
    return min(1.0, max(0.0, 0.5 + s / math.sqrt(6.2831853)))


def phi(x):
    return 0.5 * (1 + math.erf(x / math.sqrt(2)))


worst = max(abs(phi_series(k / 100) - phi(k / 100)) for k in range(-400, 401))
print("largest |series - Phi| on [-4, 4] step 0.01 =", worst)


def run_p(means, centre, sigma):
    up = means[0] >= centre
    p = 1.0
    for m in means:
        if (m < centre) if up else (m > centre):
            break
        p *= 1 - phi_series(abs((m - centre) / sigma))
    return p


# Centre 10, sigma 0.1 (GX 10.3, DX 9.7), means newest first.
print("run of 7 at z = 1.5 .. 2.1:", run_p([10.15, 10.16, 10.17, 10.18, 10.19, 10.2, 10.21], 10, 0.1))
print("run of 7 at z = 0.1:", run_p([10.01] * 7, 10, 0.1))
print("run broken after 2:", run_p([10.25, 10.22, 9.9, 10.3], 10, 0.1))
print("below, centre from OG/OD 10.6/9.4 (sigma 0.2):", run_p([9.5, 9.55, 9.45], 10, 0.2))
