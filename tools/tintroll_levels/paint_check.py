"""Whether a maze can be painted whole by a ball that slides until it meets a wall.

A maze is a list of rows, top row first: '#' is wall, any other character floor. Cell (x, y) has y = 0
at the bottom row, as the game reads its tile maps. The ball starts on the floor cell with the smallest
x, and among those the smallest y; every slide paints the cells it crosses.
"""

MOVES = ((0, 1), (0, -1), (1, 0), (-1, 0))


def floor_cells(rows):
    height = len(rows)
    return {(x, height - 1 - r) for r, row in enumerate(rows) for x, c in enumerate(row) if c != '#'}


def start_cell(floor):
    return min(floor)


def slide(floor, cell, move):
    """The cells a slide crosses from `cell` (itself included) and where it stops."""
    path = [cell]
    x, y = cell
    while (x + move[0], y + move[1]) in floor:
        x, y = x + move[0], y + move[1]
        path.append((x, y))
    return path


def check(rows):
    """None when the maze paints whole from its start with no way to get stuck, else the problem."""
    widths = {len(r) for r in rows}
    if len(widths) != 1:
        return 'rows of different widths'
    floor = floor_cells(rows)
    if not floor:
        return 'no floor'
    start = start_cell(floor)
    stops, painted, edges = {start}, {start}, {}
    todo = [start]
    while todo:
        cell = todo.pop()
        edges[cell] = []
        for move in MOVES:
            path = slide(floor, cell, move)
            if len(path) == 1:
                continue
            painted.update(path)
            end = path[-1]
            edges[cell].append(end)
            if end not in stops:
                stops.add(end)
                todo.append(end)
    missing = floor - painted
    if missing:
        return 'never painted: %s' % sorted(missing)
    # Every stop reaches back to the start, so no slide leads into a corner the ball cannot leave.
    back = {start}
    changed = True
    while changed:
        changed = False
        for cell, ends in edges.items():
            if cell not in back and any(e in back for e in ends):
                back.add(cell)
                changed = True
    trapped = stops - back
    if trapped:
        return 'no way back from %s' % sorted(trapped)
    return None


def shortest_painting(rows):
    """Slides that paint the maze, found greedily: always to the nearest slide that paints something."""
    floor = floor_cells(rows)
    at = start_cell(floor)
    painted = {at}
    moves = []
    while painted != floor:
        # Breadth first over stops until a slide paints a new cell.
        seen, queue, found = {at: []}, [at], None
        while queue and found is None:
            nxt = []
            for cell in queue:
                for i, move in enumerate(MOVES):
                    path = slide(floor, cell, move)
                    if len(path) == 1:
                        continue
                    if any(c not in painted for c in path):
                        found = (seen[cell] + [i], path)
                        break
                    if path[-1] not in seen:
                        seen[path[-1]] = seen[cell] + [i]
                        nxt.append(path[-1])
                if found:
                    break
            queue = nxt
        if found is None:
            return None
        for i in found[0]:
            path = slide(floor, at, MOVES[i])
            painted.update(path)
            at = path[-1]
        moves.extend(found[0])
    return moves
