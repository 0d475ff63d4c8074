#!/usr/bin/env python3
"""Independent least-squares fits for the fit tests, standard library only.

Reads JSON from stdin: [{"rodzaj": "okrag" | "prosta", "punkty": [[x, y], ...]}, ...]
Writes JSON to stdout, one answer per case:
  okrag:  {"cx", "cy", "r", "odrzucone": [indices]}        or null when there is no circle
  prosta: {"px", "py", "dx", "dy", "odrzucone": [indices]}  or null when there is no line

A different road from the program's on purpose: the circle starts from the centroid and the
mean distance (not an algebraic fit) and is refined by Levenberg-Marquardt with Cramer's rule;
the line's direction is the eigenvector of the 2 x 2 scatter matrix from its characteristic
equation. The outlier rule is the same definition: residuals beyond 3 sigma of the first fit,
sigma = sqrt(sum e^2 / (n - k)), dropped once and the fit repeated (residuals below 1e-9 of the
points' RMS spread are never outliers).
"""
import json
import math
import sys


def spread(p):
    mx = sum(x for x, _ in p) / len(p)
    my = sum(y for _, y in p) / len(p)
    return math.sqrt(sum((x - mx) ** 2 + (y - my) ** 2 for x, y in p) / len(p))


def scatter(p):
    """The centroid and the sums of the centred squares and products."""
    mx = sum(x for x, _ in p) / len(p)
    my = sum(y for _, y in p) / len(p)
    sxx = sum((x - mx) ** 2 for x, _ in p)
    syy = sum((y - my) ** 2 for _, y in p)
    sxy = sum((x - mx) * (y - my) for x, y in p)
    return mx, my, sxx, syy, sxy


def det3(m):
    return (m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
            - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
            + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]))


def cramer3(a, b):
    d = det3(a)
    if d == 0:
        return None
    out = []
    for c in range(3):
        m = [row[:] for row in a]
        for r in range(3):
            m[r][c] = b[r]
        out.append(det3(m) / d)
    return out


def circle(p):
    if len(p) < 3:
        return None
    mx, my, sxx, syy, sxy = scatter(p)
    # collinear (or coincident) points: the smaller eigenvalue of the scatter vanishes
    tr = sxx + syy
    if tr == 0 or (sxx * syy - sxy * sxy) / (tr * tr) < 1e-12:
        return None
    a, b = mx, my
    r = sum(math.hypot(x - a, y - b) for x, y in p) / len(p)

    def cost(a, b, r):
        return sum((math.hypot(x - a, y - b) - r) ** 2 for x, y in p)

    lam = 1e-3
    c = cost(a, b, r)
    for _ in range(2000):
        jtj = [[0.0] * 3 for _ in range(3)]
        jte = [0.0] * 3
        for x, y in p:
            d = math.hypot(x - a, y - b)
            if d == 0:
                continue
            j = [(a - x) / d, (b - y) / d, -1.0]
            e = d - r
            for i in range(3):
                jte[i] -= j[i] * e
                for k in range(3):
                    jtj[i][k] += j[i] * j[k]
        damped = [[jtj[i][k] * (1 + lam if i == k else 1) for k in range(3)] for i in range(3)]
        step = cramer3(damped, jte)
        if step is None:
            break
        na, nb, nr = a + step[0], b + step[1], r + step[2]
        nc = cost(na, nb, nr)
        if nc <= c:
            small = math.sqrt(sum(s * s for s in step)) < 1e-13 * max(1.0, abs(r))
            a, b, r, c = na, nb, nr, nc
            lam = max(lam / 10, 1e-15)
            if small:
                break
        else:
            lam *= 10
            if lam > 1e12:
                break
    return (a, b, abs(r))


def circle_residual(c, q):
    return math.hypot(q[0] - c[0], q[1] - c[1]) - c[2]


def line(p):
    if len(p) < 2:
        return None
    mx, my, sxx, syy, sxy = scatter(p)
    if sxx + syy <= 0 or spread(p) <= 1e-12 * max(1.0, abs(mx), abs(my)):
        return None
    # the larger root of l^2 - (sxx + syy) l + (sxx syy - sxy^2) = 0 and its eigenvector
    half = (sxx + syy) / 2
    lmax = half + math.sqrt(((sxx - syy) / 2) ** 2 + sxy * sxy)
    v1 = (sxy, lmax - sxx)
    v2 = (lmax - syy, sxy)
    v = v1 if math.hypot(*v1) >= math.hypot(*v2) else v2
    n = math.hypot(*v)
    if n == 0:  # isotropic scatter cannot happen for collinear-ish data; pick x
        v, n = (1.0, 0.0), 1.0
    return (mx, my, v[0] / n, v[1] / n)


def line_residual(l, q):
    return l[2] * (q[1] - l[1]) - l[3] * (q[0] - l[0])


def with_outliers(p, fit, residual, k):
    first = fit(p)
    if first is None:
        return None, []
    if len(p) <= k:
        return first, []
    e = [residual(first, q) for q in p]
    sigma = math.sqrt(sum(x * x for x in e) / (len(p) - k))
    limit = max(3 * sigma, 1e-9 * spread(p))
    dropped = [i for i, x in enumerate(e) if abs(x) > limit]
    kept = [q for i, q in enumerate(p) if i not in dropped]
    if not dropped or len(kept) < k:
        return first, []
    second = fit(kept)
    if second is None:
        return first, []
    return second, dropped


def main():
    out = []
    for case in json.load(sys.stdin):
        p = [tuple(q) for q in case["punkty"]]
        if case["rodzaj"] == "okrag":
            c, dropped = with_outliers(p, circle, circle_residual, 3)
            out.append(None if c is None else
                       {"cx": c[0], "cy": c[1], "r": c[2], "odrzucone": dropped})
        else:
            l, dropped = with_outliers(p, line, line_residual, 2)
            out.append(None if l is None else
                       {"px": l[0], "py": l[1], "dx": l[2], "dy": l[3], "odrzucone": dropped})
    json.dump(out, sys.stdout)


if __name__ == "__main__":
    main()
