// The picture book's back script, run again from the top whenever the book
// shows its grid or an entry: the grid's page, or the page of the entry
// whose number the book put into booknum.
var booknum = 201
if booknum == 1 {
  sys picture 0, "zk01"
} elif booknum == 2 {
  sys picture 0, "zk02"
} elif booknum == 3 {
  sys picture 0, "zk03"
} elif booknum == 4 {
  sys picture 0, "zk04"
} elif booknum == 5 {
  sys picture 0, "zk05"
} elif booknum == 6 {
  sys picture 0, "zk06"
} elif booknum == 7 {
  sys picture 0, "zk07"
} elif booknum == 8 {
  sys picture 0, "zk08"
} else {
  sys picture 0, "zkbg"
}
sys effect 0, 0
wait 0
wait 100000
