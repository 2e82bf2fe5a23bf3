# Turns the result lines of tools/balance ("Level layout seed escaped=1 days_lost=2 seconds=312.5
# catches=Muldra@Corridor,...") into the Markdown report on stdout and the SVG chart in `chart`.
# With check=1 the exit status is 1 when a level that must escape every game (target 100 %)
# misses: the house can no longer be escaped. The other levels' rates are reported.

function field(name,    i, kv) {
    for (i = 4; i <= NF; ++i) {
        split($i, kv, "=")
        if (kv[1] == name)
            return kv[2]
    }
    return ""
}

function clock(seconds) { return sprintf("%d:%02d", int(seconds / 60), int(seconds % 60)) }

function median(list,    n, v, i, j, t) {
    n = split(list, v, " ")
    if (n == 0)
        return -1
    for (i = 2; i <= n; ++i)
        for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; --j) {
            t = v[j]; v[j] = v[j - 1]; v[j - 1] = t
        }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
}

{
    level = $1; layout = $2
    played[level]++
    playedAt[level, layout]++
    days[level] += field("days_lost")
    if (field("undecided") == "1")
        undecided[level]++
    if (field("escaped") == "1") {
        escaped[level]++
        escapedAt[level, layout]++
        times[level] = times[level] " " field("seconds")
    }
    n = split(field("catches"), caught, ",")
    for (i = 1; i <= n; ++i) {
        if (caught[i] == "-")
            continue
        split(caught[i], pair, "@")
        by[level, pair[1]]++
        where[level, pair[2]]++
        enemies[pair[1]] = 1
        rooms[pair[2]] = 1
    }
}

END {
    nl = split(levels, order, " ")
    split(targets, pairs, " ")
    for (i in pairs) {
        split(pairs[i], kv, "=")
        goal[kv[1]] = kv[2]
    }
    nlay = split(layouts, lay, " ")
    failed = 0

    print "# Balance, measured by the bot"
    print ""
    printf "The bot plays %d seeded games per item layout (layouts %s) at each level, with the level's\n", games, layouts
    print "default enemies: every chaser, NOS and the ghost (Practice switches the chasers off itself). It"
    print "plays through the on-screen stick, look area and buttons. Written by `tools/balance`."
    print ""
    print "![Escape rate per level](" chartname ")"
    print ""
    print "| level | games | escaped | rate | target | days lost per game | median time to escape |"
    print "|---|---|---|---|---|---|---|"
    for (i = 1; i <= nl; ++i) {
        l = order[i]
        rate[l] = played[l] ? 100 * escaped[l] / played[l] : 0
        m = median(times[l])
        printf "| %s | %d | %d | %.0f %% | %s | %.2f | %s |\n", l, played[l], escaped[l], rate[l],
               (goal[l] > 0 ? "≥ " goal[l] " %" : "reported"), (played[l] ? days[l] / played[l] : 0),
               (m < 0 ? "–" : clock(m))
        if (goal[l] >= 100 && rate[l] < goal[l])
            failed = 1
    }
    # Said below the table: a line inside it would break it in two.
    for (i = 1; i <= nl; ++i)
        if (undecided[order[i]])
            printf "\n%s: %d games neither escaped nor lost within the time limit.\n", order[i], undecided[order[i]]
    print ""
    print "Escapes per layout:"
    print ""
    header = "| level |"; rule = "|---|"
    for (j = 1; j <= nlay; ++j) { header = header " " lay[j] " |"; rule = rule "---|" }
    print header; print rule
    for (i = 1; i <= nl; ++i) {
        l = order[i]; row = "| " l " |"
        for (j = 1; j <= nlay; ++j)
            row = row " " escapedAt[l, lay[j]] + 0 "/" playedAt[l, lay[j]] + 0 " |"
        print row
    }
    countTable("What caught the player (lost days over all games of the level):", enemies, by)
    countTable("Where the player was caught:", rooms, where)
    writeChart()
    if (check && failed) {
        print "tools/balance: the house was not escaped in every game at a level that must always be escaped" > "/dev/stderr"
        exit 1
    }
}

# Bars of the escape rate per level, with each target as a line across its bar.
# A table of counts per level, one column for each key of `columns`, from `counts[level, key]`.
function countTable(title, columns, counts,    header, rule, c, i, l, row) {
    print ""
    print title
    print ""
    header = "| level |"; rule = "|---|"
    for (c in columns) { header = header " " c " |"; rule = rule "---|" }
    print header; print rule
    for (i = 1; i <= nl; ++i) {
        l = order[i]; row = "| " l " |"
        for (c in columns)
            row = row " " counts[l, c] + 0 " |"
        print row
    }
}

function writeChart(    w, h, left, bottom, bw, gap, i, l, x, y, bh, ty) {
    w = 640; h = 320; left = 50; bottom = 270; bw = 60; gap = 36
    printf "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" font-family=\"sans-serif\" font-size=\"12\">\n", w, h > chart
    printf "<rect width=\"%d\" height=\"%d\" fill=\"white\"/>\n", w, h > chart
    printf "<text x=\"%d\" y=\"20\" font-size=\"14\">Escape rate per level (bars), target (red line)</text>\n", left > chart
    for (y = 0; y <= 100; y += 25) {
        ty = bottom - 2.2 * y
        printf "<line x1=\"%d\" y1=\"%.1f\" x2=\"%d\" y2=\"%.1f\" stroke=\"#ddd\"/>\n", left, ty, w - 10, ty > chart
        printf "<text x=\"%d\" y=\"%.1f\" text-anchor=\"end\">%d %%</text>\n", left - 6, ty + 4, y > chart
    }
    for (i = 1; i <= nl; ++i) {
        l = order[i]
        x = left + gap / 2 + (i - 1) * (bw + gap)
        bh = 2.2 * rate[l]
        printf "<rect x=\"%.1f\" y=\"%.1f\" width=\"%d\" height=\"%.1f\" fill=\"#3a6ea5\"/>\n", x, bottom - bh, bw, bh > chart
        printf "<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\">%.0f %%</text>\n", x + bw / 2, bottom - bh - 4, rate[l] > chart
        printf "<text x=\"%.1f\" y=\"%d\" text-anchor=\"middle\">%s</text>\n", x + bw / 2, bottom + 16, l > chart
        if (goal[l] > 0)
            printf "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#c0392b\" stroke-width=\"3\"/>\n",
                   x - 6, bottom - 2.2 * goal[l], x + bw + 6, bottom - 2.2 * goal[l] > chart
    }
    printf "<line x1=\"%d\" y1=\"%d\" x2=\"%d\" y2=\"%d\" stroke=\"black\"/>\n", left, bottom, w - 10, bottom > chart
    print "</svg>" > chart
    close(chart)
}
